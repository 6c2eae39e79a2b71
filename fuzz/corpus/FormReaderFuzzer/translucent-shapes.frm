object Translucent: TTranslucent
  ClientWidth = 200
  ClientHeight = 100
  object Rect1: TZelvoRect
    Left = 10
    Top = 10
    Width = 80
    Height = 60
    NormalBrush.Color = clSkyBlue
    NormalBrush.Alpha = 128
    NormalPen.Alpha = 0
  end
  object Shape1: TShape
    Left = 100
    Top = 10
    Width = 50
    Height = 50
    Brush.Alpha = 255
    Pen.Alpha = 256
  end
end
