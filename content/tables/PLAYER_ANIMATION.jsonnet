(import '../animations/figures.libsonnet').roles
