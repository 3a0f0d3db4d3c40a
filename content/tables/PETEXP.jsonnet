// The experience that one beaten opponent of each level gives.
(import 'rows.libsonnet').byLevel(1, 140, function(level) 8 + 4 * level + std.floor(level * level / 5))
