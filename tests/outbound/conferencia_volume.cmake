# The check of outbound volumes: the running check, counting, the collector's lot adjustment,
# the check finished and cancelled, reconference, the end of separation, the station's lists,
# and workstations finishing one volume at once.
wms_add_test(outbound_conferencia_volume SOURCES outbound/conferencia_volume_test.cpp DATABASES sqlite postgres)
