{ [look]: 'VAXO_ALL/UI_RE/Role_Icon_%s.png' % look for look in std.objectFields(import 'PLAYER_ANIMATION.jsonnet') }
