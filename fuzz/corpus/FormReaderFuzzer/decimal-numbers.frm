object DecimalNumbers: TDecimalNumbers
  Caption = 'Decimals'
  ClientWidth = 200
  ClientHeight = 120
  object ratio: TZelvoRect
    Left = 8
    Top = 8
    Width = 90
    Height = 60
    AspectRatio = 1.5
    BoxSize = -0.25E+2
  end
  object wide: TZelvoEllipse
    Left = 100
    Top = 8
    Width = 90
    Height = 45
    AspectRatio = 2
    CenterMarkRadius = 1e-3
  end
end
