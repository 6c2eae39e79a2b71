object PositionFinding: TPositionFinding
  Caption = 'Finding'
  ClientWidth = 200
  ClientHeight = 100
  Position = 99
  BorderStyle = bsDialog
end
