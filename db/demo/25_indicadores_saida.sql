-- Demo rows for the outbound indicator analyses: an order of yesterday whose returnable box
-- was checked by one user (from midnight until the time of day the demo was loaded) and
-- reconferred by another, who found one error in it; the box was picked from the first
-- picking address, with two units short.
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (725001, @DATA(-1)@, 'PED-25001', 1, 5, 1, NULL, @DATAHORA(-1)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (725001, 100001, 20, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (725011, 725001, 1, 1, 102, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, CdUsuario, DataHora, QtCorte) VALUES (725011, 100001, 20, 18, 1, 18, 2, @DATAHORA(-1)@, 0);
INSERT INTO tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco, qtSolicitada, qtAtendida) VALUES (725011, 1, 4, (SELECT CdEndereco FROM TbEndereco WHERE NmEndereco = '010100001'), 20, 18);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (725011, 1, 1, @DATA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (725011, 5, 2, @DATA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (725011, 6, 2, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (725011, 102, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeErroConferencia (cdErroConferencia, dtErroConferencia, cdVolume, cdProduto, cdErroTipo, cdUsuario) VALUES (2501, @DATAHORA(-1)@, 725011, 100001, 2, 3);
