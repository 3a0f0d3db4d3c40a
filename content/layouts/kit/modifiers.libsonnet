// Objects that are added to a node to change it.

local nodes = import 'nodes.libsonnet';

local options(values) = { options+: values };

{
  options:: options,
  hidden:: options({ visible: false }),
  touchable:: options({ touchAble: true }),
  clipped:: options({ clipAble: true }),
  flipped:: options({ flipX: true }),
  tag(tag):: options({ tag: tag }),
  z(order):: options({ ZOrder: order }),
  opacity(opacity):: options({ opacity: opacity }),
  rotated(degrees):: options({ rotation: degrees }),
  anchor(x, y):: { anchor: [x, y] },
  holding(children):: { held+: nodes.present(children) },

  dot(name=null, tag=0, shown=false)::
    self.holding([self.pin('top-right', self.redDot(name) + options({ tag: tag, visible: shown }), -6, -6)]),
}
