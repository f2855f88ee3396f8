Function EvalCondition
If RevuVeziz("A") = "x" OR cLng(RevuVeziz("B")) > cLng("5") Then
	EvalCondition=TRUE
Else
	EvalCondition=FALSE
End If
End Function