-- Stock areas: a user-made segregation reason (stored as 21001 in the older
-- segregated table), segregated stock under it, and reservations of the
-- waiting area and of cross docking so that every area list shows reserved
-- quantities.
INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) VALUES (1001, 'Avaria no Transporte');
INSERT INTO tbEstoqueSegregado (cdLote, cdSegregadoMotivo, qtLote) VALUES (14, 1001, 6);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (1, 1, NULL, 14, 20, 2, 0);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (1, 2, NULL, 3, 12, 2, 0);
