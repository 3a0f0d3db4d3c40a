local ui = import 'kit.libsonnet';

// The loading animation runs above the middle of the screen.
ui.screen(background=ui.image(null, 'story/dream.png', 640, 1386), children=[
  ui.centerAt(320, 560, ui.panel([
    ui.bar('ProgressBar_Loading', 'gold', height=28),
    ui.label('Loading_tx_01'),
  ], width=480, padding=[24, 24, 16, 24]), keep='center'),
])
