object MoreComps: TMoreComps
  Caption = 'More Components'
  ClientWidth = 445
  ClientHeight = 416
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Shell Dlg 2'
  Font.Style = []
  Position = poMainFormCenter
  BorderStyle = bsSingle
  object ZelvoSquare1: TZelvoSquare
    Left = 62
    Top = 248
    Width = 100
    Height = 100
    NormalDisplayFont.Charset = DEFAULT_CHARSET
    NormalDisplayFont.Color = clWindowText
    NormalDisplayFont.Height = -11
    NormalDisplayFont.Name = 'MS Shell Dlg 2'
    NormalDisplayFont.Style = []
    ActiveDisplayFont.Charset = DEFAULT_CHARSET
    ActiveDisplayFont.Color = clWindowText
    ActiveDisplayFont.Height = -11
    ActiveDisplayFont.Name = 'MS Shell Dlg 2'
    ActiveDisplayFont.Style = []
    DisplayInfoFormat = 'w: %w h: %h l: %l t: %t'
  end
  object ZelvoEllipse1: TZelvoEllipse
    Left = 88
    Top = 78
    Width = 135
    Height = 133
  end
  object ZelvoCirc1: TZelvoCirc
    Left = 270
    Top = 154
    Width = 99
    Height = 93
  end
  object ZelvoRect1: TZelvoRect
    Left = 258
    Top = 30
    Width = 125
    Height = 105
    NormalDisplayFont.Charset = DEFAULT_CHARSET
    NormalDisplayFont.Color = clWindowText
    NormalDisplayFont.Height = -11
    NormalDisplayFont.Name = 'MS Shell Dlg 2'
    NormalDisplayFont.Style = []
    ActiveDisplayFont.Charset = DEFAULT_CHARSET
    ActiveDisplayFont.Color = clWindowText
    ActiveDisplayFont.Height = -11
    ActiveDisplayFont.Name = 'MS Shell Dlg 2'
    ActiveDisplayFont.Style = []
    DisplayInfoFormat = 'w: %w h: %h l: %l t: %t'
  end
end
