local ui = import 'kit.libsonnet';
local parts = import 'family_parts.libsonnet';

ui.dialog('加入家族', gap=12, children=[
  ui.well(padding=[10, 8], gap=4, children=[
    parts.familyColumns(
      ui.text('序号', 'quiet'),
      ui.text('家族名字', 'quiet'),
      ui.text('人数', 'quiet'),
      ui.text('家族等级', 'quiet'),
    ),
    ui.divider(),
    ui.area('Panel_Family_List', 520, 300),
  ]),
  ui.row(width=536, children=[
    ui.arrowButton('Btn_PrevPage', 'left'),
    ui.label('Page_Num', width='fill', align='center'),
    ui.arrowButton('Btn_NextPage', 'right'),
  ]),
  ui.well(padding=[10, 16], gap=8, children=[
    ui.label('Family_Cval', style='value', align='left'),
    ui.label('Family_Anno', lines=3, height=96, align='left') + ui.clipped,
  ]),
], footer=[ui.button('Btn_Join', '申请加入', 'gold', width=240)])
