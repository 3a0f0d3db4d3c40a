// What it costs to bring a skill to each level.
(import 'rows.libsonnet').byLevel(1, 10, function(level) { lowcount: level * (level - 1), highcount: self.lowcount / 2 })
