object BorderFinding: TBorderFinding
  Caption = 'Finding'
  ClientWidth = 200
  ClientHeight = 100
  Position = poMainFormCenter
  BorderStyle = 285
end
