local figures = import '../animations/figures.libsonnet';

{ [std.toString(id)]: figures.riding(id) for id in figures.ridingIds }
