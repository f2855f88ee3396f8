Option Explicit
Dim a, b(3) : Const K = &H1F
Sub S(ByVal x, ByRef y)
  On Error Resume Next
  For i = 1 To 10 Step 2 : If i > 5 Then Exit For Else y = y & "a""b"
  Next
  For Each o In list : Set p = o.Item(1, , 2) : Next
  Do While a < 3 : a = a + 1 : Loop
  While Not b : b = True : Wend
  Select Case x
  Case 1, 2 : Call Foo(1)
  Case Else : Foo 1, #1/2/2003# ' comment
  End Select
  With o : .Name = 1 _
    + 2 : End With
End Sub
