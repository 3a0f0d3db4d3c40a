local rows = import 'rows.libsonnet';

rows.byId(import 'permits.libsonnet', function(permit) {
  NAME: permit.name,
  ICONIMAGE: permit.icon,
  INFO: '使用后可获得%s的骑乘资格。' % permit.pet.name,
  PETQZID: permit.pet.id,
})
