-- Demo outbound volumes as the check and the collector's separation leave them, beside the
-- orders of 05_saidas.sql:
-- 731101: a volume being checked (5), part counted, in a returnable box with its seals.
-- 731102: a volume checked (6) with what was counted and its extra volume (number 2, at 3)
--         with the rest, separated on a collector into a box (working rows, box row open).
-- 731103: a volume checked again by another user (101, running check) and one whose second
--         check is finished (102).
-- 731104: a volume separated into a box with fewer units confirmed than attended, its
--         divergence sheet not yet printed.
-- 731105: a cross-docking volume being filled from the cross-docking stock (3, running check).
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900007, 1, 2, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900008, 1, 2, NULL);
INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus, cdCaixaMotivoRetirada) VALUES (900009, 1, 2, NULL);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731101, @DATA(0)@, 'PED-31101', 1, 3, 4, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731102, @DATA(0)@, 'PED-31102', 1, 3, 5, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731103, @DATA(-1)@, 'PED-31103', 1, 3, 6, NULL, @DATAHORA(-1)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731104, @DATA(0)@, 'PED-31104', 1, 3, 4, NULL, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (731105, @DATA(0)@, 'CD-31105', 2, 3, 7, NULL, @DATAHORA(0)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731101, 100001, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731101, 100002, 8, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731102, 100003, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731102, 100006, 24, 12);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731103, 100004, 5, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731103, 100008, 12, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731104, 100001, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (731105, 100002, 6, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7311011, 731101, 1, 1, 5, 900007);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7311021, 731102, 1, 1, 6, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7311022, 731102, 2, 1, 3, 900008);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7311031, 731103, 1, 0, 101, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7311032, 731103, 2, 0, 102, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7311041, 731104, 1, 1, 4, 900009);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7311051, 731105, 1, 0, 3, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311011, 100001, 10, 10, 1, 10, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311011, 100002, 8, 8, 1, 8, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311021, 100003, 6, 6, 1, 6, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311022, 100003, 4, 4, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311022, 100006, 24, 24, 12, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311031, 100004, 5, 5, 1, 5, 3, @DATAHORA(-1)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311032, 100008, 12, 12, 1, 12, 3, @DATAHORA(-1)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311041, 100001, 10, 10, 1, 7, 2, @DATAHORA(0)@, 0);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (7311051, 100002, 6, 0, 1, 0, NULL, NULL, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311011, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 10, 10);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311011, 3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 8, 8);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311021, 5, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 6, 6);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311022, 5, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 4, 4);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311022, 8, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102001'), 24, 24);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311031, 6, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100004'), 5, 5);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311032, 11, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100003'), 12, 12);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (7311041, 2, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 10, 10);
-- Status history: separated by user 2, checked by user 3; the second checks by the other one.
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311011, 1, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311011, 3, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311011, 4, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311011, 5, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311021, 1, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311021, 3, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311021, 4, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311021, 5, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311021, 6, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311022, 3, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311031, 1, 1, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311031, 3, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311031, 4, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311031, 5, 2, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311031, 6, 2, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311031, 101, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311032, 1, 1, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311032, 3, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311032, 4, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311032, 5, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311032, 6, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311032, 101, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311032, 102, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311041, 1, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311041, 3, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311041, 4, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311051, 1, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7311051, 3, 2, @DATAHORA(0)@);
-- Running checks: 7311011 from its requested lot lines, 7311031 from its attended ones, the
-- cross-docking volume counted from the cross-docking stock (kind 2, no address).
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (7311011, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 10, 10);
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (7311011, 3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 8, 3);
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (7311031, 6, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100004'), 5, 2);
INSERT INTO tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtConferida) VALUES (7311051, 3, 2, NULL, 6, 6);
-- Seals of the box being checked.
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (7311011, 'L731101');
INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (7311011, 'L731102');
-- Box rows: finished for the separated volumes (7311041's divergence not yet printed), open
-- for the extra volume the collector is separating.
INSERT INTO TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia, DtFinalizacao) VALUES (900007, 7311011, 2, 1, @DATAHORA(0)@);
INSERT INTO TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia, DtFinalizacao) VALUES (900008, 7311022, 3, 0, NULL);
INSERT INTO TbSeparacaoCaixa (CdCaixa, CdVolume, CdUsuario, PrintDivergencia, DtFinalizacao) VALUES (900009, 7311041, 2, 0, @DATAHORA(0)@);
-- The collector's working rows of the extra volume, one per product line: 4 units, and 2
-- cases of 12 from a pallet address; 292 units in the volume.
INSERT INTO TbSeparacaoVolumePrd (CdVolume, NmEndereco, CdEndereco, Mascara, CdProduto, NmProduto, NmEAN, QtSolicitadaTexto, QtEmbalagem, QtSeparada, DataHora, QtConferida, QtVolume, Status, QtBipada, QtAjustada, Divergente, QtCorte, ControlSNGPC, BeepLoteSNGPC) SELECT 7311022, p.nmEndereco, p.cdEndereco, (SELECT vlParametro FROM tbParametro WHERE nmParametro = 'endMascaraPicking'), p.cdProduto, p.nmProduto, p.nmEAN, '4 Un', 1, 0, NULL, 0, 292, 0, 0, 0, 0, 0, p.ControlSNGPC, p.BeepLoteSNGPC FROM vwProduto p WHERE p.cdProduto = 100003;
INSERT INTO TbSeparacaoVolumePrd (CdVolume, NmEndereco, CdEndereco, Mascara, CdProduto, NmProduto, NmEAN, QtSolicitadaTexto, QtEmbalagem, QtSeparada, DataHora, QtConferida, QtVolume, Status, QtBipada, QtAjustada, Divergente, QtCorte, ControlSNGPC, BeepLoteSNGPC) SELECT 7311022, p.nmEndereco, p.cdEndereco, (SELECT vlParametro FROM tbParametro WHERE nmParametro = 'endMascaraPallet'), p.cdProduto, p.nmProduto, p.nmEAN, '2 Cx(12)', 12, 0, NULL, 0, 292, 0, 0, 0, 0, 0, p.ControlSNGPC, p.BeepLoteSNGPC FROM vwProduto p WHERE p.cdProduto = 100006;
-- Reservations of the lot lines (kind 4, reason 1): attended units once checked.
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (2, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 1, 10, 1, 7311011);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (2, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100002'), 3, 8, 1, 7311011);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 5, 6, 1, 7311021);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100003'), 5, 4, 1, 7311022);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '030102001'), 8, 24, 1, 7311022);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (2, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100004'), 6, 5, 1, 7311031);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (3, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '020100003'), 11, 12, 1, 7311032);
INSERT INTO tbEstoqueReserva (cdUsuario, cdEstoqueTipo, cdEndereco, cdLote, qtReservada, cdReservaMotivo, cdRegistro) VALUES (2, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 2, 10, 1, 7311041);
