Function EvalCondition
x = "abc
End Function