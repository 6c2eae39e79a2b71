object PenWin: TPenWin
  Caption = 'Pen'
  ClientWidth = 285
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
    Top = 100
    Width = 27
    Height = 13
    Caption = 'Color:'
    FocusControl = ColorBox
  end
  object Label2: TLabel
    Left = 150
    Top = 100
    Width = 28
    Height = 13
    Caption = 'Style:'
    FocusControl = stylebox
  end
  object Label3: TLabel
    Left = 150
    Top = 128
    Width = 30
    Height = 13
    Caption = 'Mode:'
    FocusControl = modebox
  end
  object Label4: TLabel
    Left = 6
    Top = 128
    Width = 32
    Height = 13
    Caption = 'Width:'
    FocusControl = widthbox
  end
  object Shape1: TShape
    Left = 28
    Top = 8
    Width = 149
    Height = 63
    Brush.Style = bsClear
  end
  object Bevel1: TBevel
    Left = 4
    Top = 82
    Width = 279
    Height = 5
    Shape = bsTopLine
  end
  object Bevel2: TBevel
    Left = 204
    Top = 2
    Width = 7
    Height = 77
    Shape = bsLeftLine
  end
  object ColorBox: TColorBox
    Left = 42
    Top = 92
    Width = 95
    Height = 22
    TabOrder = 0
    Style = [cbStandardColors, cbExtendedColors, cbSystemColors]
    Selected = clBlack
    OnSelect = ColorBoxSelect
  end
  object stylebox: TComboBox
    Left = 186
    Top = 92
    Width = 95
    Height = 22
    TabOrder = 1
    ItemHeight = 16
    Items = (
      'psSolid'
      'psDash'
      'psDot'
      'psDashDot'
      'psDashDotDot'
      'psClear'
      'psInsideFrame')
    ItemIndex = 0
    OnChange = styleboxChange
  end
  object modebox: TComboBox
    Left = 186
    Top = 122
    Width = 95
    Height = 22
    TabOrder = 2
    ItemHeight = 16
    Items = (
      'pmBlack'
      'pmWhite'
      'pmNop'
      'pmNot'
      'pmCopy'
      'pmNotCopy'
      'pmMergePenNot'
      'pmMaskPenNot'
      'pmMergeNotPen'
      'pmMaskNotPen'
      'pmMerge'
      'pmNotMerge'
      'pmMask'
      'pmNotMask'
      'pmXor'
      'pmNotXor')
    ItemIndex = 4
    OnChange = modeboxChange
  end
  object widthbox: TSpinEdit
    Left = 42
    Top = 122
    Width = 95
    Height = 22
    TabOrder = 3
    Value = 1
    OnChange = widthboxChange
  end
  object OKbtn: TButton
    Left = 216
    Top = 14
    Width = 60
    Height = 25
    TabOrder = 4
    Caption = 'OK'
    ModalResult = 1
  end
  object Cancelbtn: TButton
    Left = 216
    Top = 46
    Width = 60
    Height = 25
    TabOrder = 5
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
  end
end
