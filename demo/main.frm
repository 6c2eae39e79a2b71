object ZelvoRectDemo: TZelvoRectDemo
  Caption = 'Zelvo Components Pack v1.01 Demo'
  ClientWidth = 636
  ClientHeight = 365
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Shell Dlg 2'
  Font.Style = []
  Position = poScreenCenter
  OnCreate = FormCreate
  object Label5: TLabel
    Left = 520
    Top = 226
    Width = 71
    Height = 13
    Caption = 'DefaultCursor:'
    FocusControl = DefaultCursor
    Anchors = [akTop, akRight]
  end
  object Animation: TGroupBox
    Left = 309
    Top = 4
    Width = 149
    Height = 80
    Anchors = [akTop, akRight]
    TabOrder = 1
    Caption = 'Animation '
    object ActiveAnimation: TCheckBox
      Left = 8
      Top = 18
      Width = 97
      Height = 17
      TabOrder = 0
      Caption = 'ActiveAnimation'
      OnClick = ActiveAnimationClick
    end
    object ActiveBoxAnimation: TCheckBox
      Left = 8
      Top = 38
      Width = 119
      Height = 17
      TabOrder = 1
      Caption = 'ActiveBoxAnimation'
      OnClick = ActiveBoxAnimationClick
    end
    object AutoHideBoxes: TCheckBox
      Left = 8
      Top = 58
      Width = 97
      Height = 17
      TabOrder = 2
      Caption = 'AutoHideBoxes'
      OnClick = AutoHideBoxesClick
    end
  end
  object ZelvoSpace: TGroupBox
    Left = 4
    Top = 4
    Width = 300
    Height = 357
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 0
    Caption = 'ZelvoSpace '
    object sr: TZelvoRect
      Left = 100
      Top = 122
      Width = 100
      Height = 100
      Hint = 'Drag me baby...'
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
      PopupMenu = PopupMenu1
      ShowHint = True
      ParentShowHint = False
      OnResize = srResize
      OnMouseMove = srMouseMove
      OnPaint = srPaint
      KeyboardSizing = True
    end
    object Label6: TLabel
      Left = 6
      Top = 322
      Width = 3
      Height = 13
      Anchors = [akLeft, akBottom]
    end
    object Label9: TLabel
      Left = 6
      Top = 338
      Width = 3
      Height = 13
      Anchors = [akLeft, akBottom]
    end
  end
  object Boxes: TGroupBox
    Left = 464
    Top = 4
    Width = 167
    Height = 80
    Anchors = [akTop, akRight]
    TabOrder = 2
    Caption = 'Boxes '
    object Label1: TLabel
      Left = 8
      Top = 24
      Width = 39
      Height = 13
      Caption = 'BoxPos:'
      FocusControl = boxpos
    end
    object Label2: TLabel
      Left = 8
      Top = 58
      Width = 41
      Height = 13
      Caption = 'BoxSize:'
      FocusControl = boxsize
    end
    object boxpos: TComboBox
      Left = 56
      Top = 16
      Width = 100
      Height = 22
      TabOrder = 0
      ItemHeight = 16
      Items = (
        'bpInside'
        'bpMiddle'
        'bpOutside')
      ItemIndex = 0
      OnChange = boxposChange
    end
    object boxsize: TSpinEdit
      Left = 56
      Top = 50
      Width = 100
      Height = 22
      TabOrder = 1
      Value = 5
      OnChange = boxsizeChange
    end
  end
  object Center: TGroupBox
    Left = 309
    Top = 88
    Width = 322
    Height = 47
    Anchors = [akTop, akRight]
    TabOrder = 3
    Caption = 'CenterMark '
    object Label3: TLabel
      Left = 6
      Top = 24
      Width = 59
      Height = 13
      Caption = 'CenterMark:'
      FocusControl = CenterMark
    end
    object Label4: TLabel
      Left = 164
      Top = 24
      Width = 92
      Height = 13
      Caption = 'CenterMarkRadius:'
      FocusControl = CenterMarkRadius
    end
    object CenterMark: TComboBox
      Left = 72
      Top = 16
      Width = 69
      Height = 22
      TabOrder = 0
      ItemHeight = 16
      Items = (
        'cmCircle'
        'cmCross'
        'cmCustom'
        'cmNone'
        'cmSquare'
        'cmXMark')
      ItemIndex = 3
      OnChange = CenterMarkChange
    end
    object CenterMarkRadius: TSpinEdit
      Left = 262
      Top = 16
      Width = 49
      Height = 22
      TabOrder = 1
      Value = 5
      OnChange = CenterMarkRadiusChange
    end
  end
  object Info: TGroupBox
    Left = 309
    Top = 140
    Width = 322
    Height = 77
    Anchors = [akTop, akRight]
    TabOrder = 4
    Caption = 'DisplayInfo '
    object Label7: TLabel
      Left = 94
      Top = 24
      Width = 38
      Height = 13
      Caption = 'Format:'
      FocusControl = DisplayInfoFormat
    end
    object Label8: TLabel
      Left = 6
      Top = 42
      Width = 129
      Height = 26
      Caption = 'Use %w, %h, %l && %t for'#13'width, height, left and top'
    end
    object DisplayInfo: TCheckBox
      Left = 8
      Top = 22
      Width = 77
      Height = 17
      TabOrder = 0
      Caption = 'DisplayInfo'
      OnClick = DisplayInfoClick
    end
    object DisplayInfoFormat: TMemo
      Left = 138
      Top = 16
      Width = 77
      Height = 51
      TabOrder = 1
      Lines = (
        'h: %h w: %w'
        'l: %l t: %t')
      WordWrap = False
      OnChange = DisplayInfoFormatChange
    end
    object NormalDisplayFontbtn: TButton
      Left = 220
      Top = 14
      Width = 95
      Height = 25
      TabOrder = 2
      Caption = 'NormalDisplayFont'
      OnClick = NormalDisplayFontbtnClick
    end
    object ActiveDisplayFontbtn: TButton
      Left = 220
      Top = 44
      Width = 95
      Height = 25
      TabOrder = 3
      Caption = 'ActiveDisplayFont'
      OnClick = ActiveDisplayFontbtnClick
    end
  end
  object Colors: TGroupBox
    Left = 309
    Top = 222
    Width = 206
    Height = 139
    Anchors = [akTop, akRight]
    TabOrder = 5
    Caption = 'Colors '
    object NBrush: TButton
      Left = 11
      Top = 18
      Width = 90
      Height = 25
      TabOrder = 0
      Caption = 'NormalBrush'
      OnClick = NBrushClick
    end
    object ABrush: TButton
      Left = 11
      Top = 48
      Width = 90
      Height = 25
      TabOrder = 1
      Caption = 'ActiveBrush'
      OnClick = ABrushClick
    end
    object NBBrush: TButton
      Left = 11
      Top = 78
      Width = 90
      Height = 25
      TabOrder = 2
      Caption = 'NormalBoxBrush'
      OnClick = NBBrushClick
    end
    object ABBrush: TButton
      Left = 11
      Top = 108
      Width = 90
      Height = 25
      TabOrder = 3
      Caption = 'ActiveBoxBrush'
      OnClick = ABBrushClick
    end
    object NPen: TButton
      Left = 106
      Top = 18
      Width = 90
      Height = 25
      TabOrder = 4
      Caption = 'NormalPen'
      OnClick = NPenClick
    end
    object APen: TButton
      Left = 106
      Top = 48
      Width = 90
      Height = 25
      TabOrder = 5
      Caption = 'ActivePen'
      OnClick = APenClick
    end
    object NBPen: TButton
      Left = 106
      Top = 78
      Width = 90
      Height = 25
      TabOrder = 6
      Caption = 'NormalBoxPen'
      OnClick = NBPenClick
    end
    object ABPen: TButton
      Left = 106
      Top = 108
      Width = 90
      Height = 25
      TabOrder = 7
      Caption = 'ActiveBoxPen'
      OnClick = ABPenClick
    end
  end
  object DefaultCursor: TComboBox
    Left = 520
    Top = 242
    Width = 111
    Height = 22
    Anchors = [akTop, akRight]
    TabOrder = 6
    ItemHeight = 16
    Items = (
      'crAppStart'
      'crArrow'
      'crCross'
      'crDefault'
      'crDrag'
      'crHandPoint'
      'crHourGlass'
      'crHSplit'
      'crBeam'
      'crMultiDrag'
      'crNo'
      'crNoDrop'
      'crSizeAll'
      'crSizeNESW'
      'crSizeNS'
      'crSizeNWSE'
      'crSizeWE'
      'crSQLWait'
      'crUpArrow'
      'crVSplit')
    ItemIndex = 12
    OnChange = DefaultCursorChange
  end
  object PP: TCheckBox
    Left = 520
    Top = 274
    Width = 111
    Height = 17
    Anchors = [akTop, akRight]
    TabOrder = 7
    Caption = 'Use OnPaint code'
    Checked = True
    OnClick = PPClick
  end
  object Button1: TButton
    Left = 524
    Top = 330
    Width = 105
    Height = 25
    TabOrder = 8
    Caption = 'More Components'
    OnClick = Button1Click
  end
  object DFont: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = []
  end
  object ADFont: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = []
  end
  object PopupMenu1: TPopupMenu
    object Popme1: TMenuItem
      Caption = 'Pop me up baby...'
    end
    object upbeby1: TMenuItem
      Caption = '-'
    end
    object SorrybutIma1: TMenuItem
      Caption = 'Sorry, but I''m a'
    end
    object naughtypoupmenu1: TMenuItem
      Caption = 'naughty poup menu'
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object p1: TMenuItem
      Caption = ':)    :>   :p  Enjoy!!!'
    end
  end
  object images: TImageList
    Width = 24
    Height = 24
    Data = {
      89504E470D0A1A0A0000000D4948445200000018000000180806000000E0773D
      F8000000097048597300000EC400000EC401952B0E1B00000345494441544889
      B5955F48546918C67F679299768E695DB44CE3EAB16C97142AB3A256220B2914
      92FE60BB7561C882B9B08D21D54D518385DE18BBFDBB880AA23F945652886DEE
      80182DCC5617A5456D8162D3EE9CAC1BA7668E5A4D73BAF83A3373AC19A7A007
      0EDF779EEF3DCFF37DE7BCEF7BE02B434AB6E87663090F503139839591083F6A
      C3E401C876FA2509EFD04B3CD63C3A1A1A887CB641632DA59130E79D4EEC4A0E
      729613B29C62CDAF8ACBF7144D1D44B3486CD8758CEE940D9A5DB4DA27B2BA7A
      1336FB37C9CE08210D4E9DE5F5E80897B71F61E3B806BFD771BDA88825254B98
      905CDA8CEE1B847BEF73A3FE0F4AE3799348B38BD685F329FB5C7180E90A96D1
      11B2672BE47B6ED366F01663D2584BA97D22AB977E81B8816525A4D96CAC6BAA
      A1C464E0766389443857BD095BFC03FF3D83E6E3624C15D555D8DEE9B4B8DD42
      3B0D203C40458E823CF683FE5C07FFDC85CB1EF05E8CF1CF5EC0E381D8BDCD0A
      8B0B4192205D0687838C817ECA81AB6900999358A1E4208FDDCDAD5EF368E0D7
      DDD0DE65E6EEB4C3BC0231CF55B0070294450D749D6223C7E3B168AE38C1A2B9
      66FEE83EA8FFC57C82C2FCD87D9613EEF6501C7D45DA30799F32683D042D1DB0
      6195999FF6ADB812E13B27843466460D12217B1AECA84916313E2C207A8B5F8D
      91BA0EBDFF8A713C7C2AF67F15D265FAA206928437DEE0DE2328AC809F5CF02A
      9458FC5508D6BB44ECBD4731DEAF0ACDA8C1D04B3CBEA76846C09C59D0B0152E
      75C2C2B5E687E337B1600DB4758AD839B3626B4F7C6843013AE1C337B0E6D1A1
      FA190E69C8E9B2C8E73D2E28F81EEAF68A1D96168B5C07B8D9035D5E704C858B
      47A0B22C261E0CC2E073424D67F913E29A5DE36696676672EDB75A7335073538
      73052E5D833E9FE0662A50590E556B60D298EA397C94D7A1002B769EE06F9301
      C0FE2D9C2F2AA272F9D2E4D995085DD709F7DEA765DB41AA0CCED4D83CB7692B
      9CC1B2D111B27373638D3055F1070FE9AE3FC0BA78FEA3CEF9D74D4ECF56C8BF
      D3C30F05F9A459ADC985834138769237AACA85FA03AC1DBB9EF097D95443C93B
      9D1687838C5C057B96535428883CF7ABF0C4C7F0E073821374D61BEF3C650310
      6DFC6D3FE5532653A6EB141BE59F2ED32749788702747EC896144AF22BE13DCC
      E213A7B387A89D0000000049454E44AE426082}
  end
  object OpenPictureDialog1: TOpenPictureDialog
  end
end
