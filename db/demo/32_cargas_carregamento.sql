-- Demo loads of the harbour route in conference and loading, beside the loads of
-- 16_cargas.sql and 19_cargas.sql, so that the loading follow-up shows at every level rows with
-- nothing loaded, partly loaded and fully loaded:
-- 41: being loaded (4), every volume still in expedition (7), part of them scanned:
--     client 4101 with one order fully scanned (741101), one partly (741102) and one not at all
--     (741103); client 4102 with its one volume scanned beside a cancelled one (741104);
--     client 4103 with nothing scanned (741105).
-- 42: loaded (5), its volumes loaded (8), its snapshot written, its scans emptied.
-- 43: in conference (2) with one of its two volumes scanned, which counts as nothing loaded.
-- 44: the dunes route's only open load, loaded (5).
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (41, 'ROTA DO PORTO', 1, 1, 21, 21);
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (42, 'ROTA DAS DUNAS', 1, 1, 22, 22);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (4101, 'FARMÁCIA DO PORTO', 41, 1);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (4102, 'DROGARIA DO CAIS', 41, 2);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (4103, 'FARMÁCIA DA BARRA', 41, 3);
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (4201, 'DROGARIA DAS DUNAS', 42, 1);
-- Snapshots: truck 22 holds 10013000 cm³ × 95% = 9512350 cm³ and 1500000 g. Load 42: a closed
-- case of 50 × 600 cm³ and 50 × 25 g, and a returnable box (72000 cm³, 1500 g) with 10 units of
-- 30 g. Load 44: a returnable box with 6 units of 35 g.
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (41, 4, 41, 21, 21, @DATA(-1)@, @DATA(0)@, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (42, 5, 41, 22, 22, @DATA(-2)@, @DATA(-1)@, NULL, 9512350, 1500000, 102000, 3050);
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (43, 2, 41, 21, 21, @DATA(0)@, @DATA(0)@, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES (44, 5, 42, 22, 22, @DATA(-2)@, @DATA(-1)@, NULL, 9512350, 1500000, 72000, 1710);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (41, 4101);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (41, 4102);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (41, 4103);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (42, 4102);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (43, 4103);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES (44, 4201);
INSERT INTO tbCargaSetor (cdCarga, cdEnderecoSetor) VALUES (41, 2);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (41, 1);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (42, 1);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (43, 1);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES (44, 1);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741101, @DATA(0)@, 'PED-41101', 1, 4, 4101, 41, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741102, @DATA(0)@, 'PED-41102', 1, 4, 4101, 41, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741103, @DATA(-1)@, 'PED-41103', 1, 4, 4101, 41, @DATAHORA(-1)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741104, @DATA(0)@, 'PED-41104', 1, 4, 4102, 41, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741105, @DATA(0)@, 'PED-41105', 1, 4, 4103, 41, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741201, @DATA(-1)@, 'PED-41201', 1, 5, 4102, 42, @DATAHORA(-1)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741301, @DATA(0)@, 'PED-41301', 1, 4, 4103, 43, @DATAHORA(0)@);
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES (741401, @DATA(-1)@, 'PED-41401', 1, 5, 4201, 44, @DATAHORA(-1)@);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741101, 100001, 50, 50);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741101, 100002, 6, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741102, 100003, 8, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741102, 100006, 4, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741103, 100004, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741104, 100002, 5, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741104, 100005, 3, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741105, 100003, 4, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741201, 100001, 50, 50);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741201, 100002, 10, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741301, 100002, 3, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741301, 100006, 2, 1);
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES (741401, 100003, 6, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411011, 741101, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411012, 741101, 2, 0, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411021, 741102, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411022, 741102, 2, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411031, 741103, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411041, 741104, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411042, 741104, 2, 1, 11, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7411051, 741105, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7412011, 741201, 1, 0, 8, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7412012, 741201, 2, 1, 8, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7413011, 741301, 1, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7413012, 741301, 2, 1, 7, NULL);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES (7414011, 741401, 1, 1, 8, NULL);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411011, 100002, 6, 6, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411012, 100001, 50, 50, 50);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411021, 100003, 8, 8, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411022, 100006, 4, 4, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411031, 100004, 10, 10, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411041, 100002, 5, 5, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411042, 100005, 3, 0, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7411051, 100003, 4, 4, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7412011, 100001, 50, 50, 50);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7412012, 100002, 10, 10, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7413011, 100002, 3, 3, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7413012, 100006, 2, 2, 1);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem) VALUES (7414011, 100003, 6, 6, 1);
-- When each volume reached its current status: in expedition today or yesterday, loaded
-- yesterday; the cancelled one cancelled today.
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411011, 7, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411012, 7, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411021, 7, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411022, 7, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411031, 7, 3, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411041, 7, 2, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411042, 11, 1, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7411051, 7, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7412011, 8, 2, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7412012, 8, 2, @DATAHORA(-1)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7413011, 7, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7413012, 7, 3, @DATAHORA(0)@);
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES (7414011, 8, 3, @DATAHORA(-1)@);
-- The scans of the running phases: loading of 41, conference of 43.
INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (41, 7411011);
INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (41, 7411012);
INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (41, 7411021);
INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (41, 7411041);
INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (43, 7413011);
