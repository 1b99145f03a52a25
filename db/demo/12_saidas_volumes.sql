-- Demo outbound orders for the order and volume lists: an order of client 2 in
-- expedition whose closed case holds lots in the expedition area (so that its
-- cancellation returns them to the waiting area), and a second order of client 1
-- printed in two volumes, one of them in a returnable box.
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (700009, @DATA(0)@, 'PED-10009', 1, 4, 2, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (700010, @DATA(0)@, 'PED-10010', 1, 2, 1, NULL, @DATAHORA(0)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (700009, 100001, 12, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (700009, 100002, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (700010, 100003, 8, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (700010, 100005, 4, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (10, 700009, 1, 0, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (11, 700010, 1, 0, 2, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (12, 700010, 2, 1, 2, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (10, 100001, 12, 12, 1, 12, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (10, 100002, 6, 6, 1, 6, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (11, 100003, 8, 0, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (12, 100005, 4, 0, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (10, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (10, 3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 6, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (11, 5, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 8, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (12, 7, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100005'), 4, 0);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (10, 1, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (10, 2, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (10, 3, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (10, 4, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (10, 6, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (10, 7, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (11, 1, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (11, 2, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (12, 1, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (12, 2, 1, @DATAHORA(0)@);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (NULL, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 5, 8, 1, 11);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (NULL, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100005'), 7, 4, 1, 12);
INSERT INTO tbEstoqueExpedicao (cdLote, qtLote) VALUES (1, 12);
UPDATE tbEstoqueExpedicao SET qtLote = qtLote + 6 WHERE cdLote = 3;
