object BrushWin: TBrushWin
  Caption = 'Brush'
  ClientWidth = 238
  ClientHeight = 150
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Shell Dlg 2'
  Font.Style = []
  Position = poMainFormCenter
  BorderStyle = bsDialog
  object Label1: TLabel
    Left = 4
    Top = 92
    Width = 27
    Height = 13
    Caption = 'Color:'
    FocusControl = colorbox
  end
  object Label2: TLabel
    Left = 4
    Top = 126
    Width = 28
    Height = 13
    Caption = 'Style:'
    FocusControl = stylebox
  end
  object Bevel2: TBevel
    Left = 2
    Top = 76
    Width = 230
    Height = 7
    Shape = bsTopLine
  end
  object Shape1: TShape
    Left = 42
    Top = 10
    Width = 155
    Height = 61
  end
  object colorbox: TColorBox
    Left = 40
    Top = 86
    Width = 120
    Height = 22
    TabOrder = 0
    Style = [cbStandardColors, cbExtendedColors, cbSystemColors, cbCustomColor]
    Selected = clWhite
    AutoDropDown = True
    OnSelect = colorboxSelect
  end
  object stylebox: TComboBox
    Left = 40
    Top = 120
    Width = 120
    Height = 22
    TabOrder = 1
    ItemHeight = 16
    Items = (
      'bsSolid'
      'bsClear'
      'bsHorizontal'
      'bsVertical'
      'bsBDiagonal'
      'bsFDiagonal'
      'bsCross'
      'bsDiagCross')
    ItemIndex = 0
    OnChange = styleboxChange
  end
  object OKbtn: TButton
    Left = 172
    Top = 86
    Width = 60
    Height = 25
    TabOrder = 2
    Caption = 'OK'
    ModalResult = 1
  end
  object Cancelbtn: TButton
    Left = 172
    Top = 118
    Width = 60
    Height = 25
    TabOrder = 3
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
  end
end
