-- Outbound orders, volumes, boxes, loads and the hand-back queue to the ERP.

CREATE TABLE tbSaidaTipo (
    cdSaidaTipo INTEGER NOT NULL PRIMARY KEY,
    nmSaidaTipo VARCHAR(255) NOT NULL
);

CREATE TABLE tbSaidaStatus (
    cdSaidaStatus INTEGER NOT NULL PRIMARY KEY,
    nmSaidaStatus VARCHAR(255) NOT NULL
);

-- Loads.
CREATE TABLE tbCargaStatus (
    cdCargaStatus INTEGER NOT NULL PRIMARY KEY,
    nmCargaStatus VARCHAR(255) NOT NULL
);

-- ON UPDATE CASCADE on cdRota: a route may be renumbered (its key rewritten)
-- and its loads follow it; deleting a route with loads still fails.
CREATE TABLE tbCarga (
    cdCarga INTEGER NOT NULL PRIMARY KEY,
    cdCargaStatus INTEGER NOT NULL DEFAULT 1 REFERENCES tbCargaStatus (cdCargaStatus),
    cdRota INTEGER NOT NULL REFERENCES tbRota (cdRota) ON UPDATE CASCADE,
    cdMotorista INTEGER NOT NULL REFERENCES tbTransportadoraMotorista (cdMotorista),
    cdCaminhao INTEGER NOT NULL REFERENCES tbTransportadoraCaminhao (cdCaminhao),
    dtInicial TIMESTAMP,
    dtFinal TIMESTAMP,
    dtExpedicao TIMESTAMP,
    VolumeCaminhao BIGINT,
    CapacidadeCaminhao BIGINT,
    VolumeCarga BIGINT,
    PesoCarga BIGINT
);
CREATE INDEX ixCargaStatus ON tbCarga (cdCargaStatus);
CREATE INDEX ixCargaRota ON tbCarga (cdRota);
CREATE INDEX ixCargaMotorista ON tbCarga (cdMotorista);
CREATE INDEX ixCargaCaminhao ON tbCarga (cdCaminhao);
CREATE INDEX ixCargaDatas ON tbCarga (dtInicial, dtFinal);
CREATE INDEX ixCargaExpedicao ON tbCarga (dtExpedicao);

-- Orders (written by the ERP). cdCarga: NULL when on no load; ON DELETE SET
-- NULL because deleting a load removes only the tbCarga row.
CREATE TABLE tbSaida (
    cdSaida BIGINT NOT NULL PRIMARY KEY,
    dtSaida TIMESTAMP NOT NULL,
    nrDocumento VARCHAR(255),
    cdSaidaTipo INTEGER NOT NULL DEFAULT 1 REFERENCES tbSaidaTipo (cdSaidaTipo),
    cdSaidaStatus INTEGER NOT NULL DEFAULT 1 REFERENCES tbSaidaStatus (cdSaidaStatus),
    cdCliente INTEGER NOT NULL REFERENCES tbCliente (cdCliente),
    cdCarga INTEGER REFERENCES tbCarga (cdCarga) ON DELETE SET NULL,
    DataHoraProcessamento TIMESTAMP
);
CREATE INDEX ixSaidaData ON tbSaida (dtSaida);
CREATE INDEX ixSaidaStatus ON tbSaida (cdSaidaStatus);
CREATE INDEX ixSaidaTipoSaida ON tbSaida (cdSaidaTipo);
CREATE INDEX ixSaidaCliente ON tbSaida (cdCliente);
CREATE INDEX ixSaidaCarga ON tbSaida (cdCarga);
CREATE INDEX ixSaidaDocumento ON tbSaida (nrDocumento);
CREATE INDEX ixSaidaProcessamento ON tbSaida (DataHoraProcessamento);

-- Ordered lines (written by the ERP). No foreign key to tbSaida: deleting an
-- order removes only its header and leaves these lines in place.
CREATE TABLE tbSaidaProduto (
    cdSaida BIGINT NOT NULL,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtEmbalagem INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (cdSaida, cdProduto)
);
CREATE INDEX ixSaidaProdutoProduto ON tbSaidaProduto (cdProduto);

-- Boxes.
CREATE TABLE tbCaixaStatus (
    cdCaixaStatus INTEGER NOT NULL PRIMARY KEY,
    nmCaixaStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbCaixaMotivoRetirada (
    cdCaixaMotivoRetirada INTEGER NOT NULL PRIMARY KEY,
    nmCaixaMotivoRetirada VARCHAR(255) NOT NULL
);

-- cdCaixa is the code printed on the box, given by the user.
CREATE TABLE tbCaixa (
    cdCaixa BIGINT NOT NULL PRIMARY KEY,
    cdCaixaTipo INTEGER NOT NULL REFERENCES tbCaixaTipo (cdCaixaTipo),
    cdCaixaStatus INTEGER NOT NULL DEFAULT 1 REFERENCES tbCaixaStatus (cdCaixaStatus),
    cdCaixaMotivoRetirada INTEGER REFERENCES tbCaixaMotivoRetirada (cdCaixaMotivoRetirada)
);
CREATE INDEX ixCaixaTipo ON tbCaixa (cdCaixaTipo);
CREATE INDEX ixCaixaStatus ON tbCaixa (cdCaixaStatus);
CREATE INDEX ixCaixaMotivoRetirada ON tbCaixa (cdCaixaMotivoRetirada);

-- Volumes. Box type 0 (manufacturer's case) is a seeded row; cdCaixa is NULL
-- when the volume has no returnable box. A box used by a volume cannot be deleted.
CREATE TABLE tbSaidaVolumeStatus (
    cdVolumeStatus INTEGER NOT NULL PRIMARY KEY,
    nmVolumeStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbSaidaVolume (
    cdVolume BIGINT NOT NULL PRIMARY KEY,
    cdSaida BIGINT NOT NULL REFERENCES tbSaida (cdSaida),
    nrVolume INTEGER NOT NULL,
    cdCaixaTipo INTEGER NOT NULL DEFAULT 0 REFERENCES tbCaixaTipo (cdCaixaTipo),
    cdVolumeStatus INTEGER NOT NULL DEFAULT 1 REFERENCES tbSaidaVolumeStatus (cdVolumeStatus),
    cdCaixa BIGINT REFERENCES tbCaixa (cdCaixa)
);
CREATE INDEX ixSaidaVolumeSaida ON tbSaidaVolume (cdSaida, nrVolume);
CREATE INDEX ixSaidaVolumeStatus ON tbSaidaVolume (cdVolumeStatus);
CREATE INDEX ixSaidaVolumeCaixaTipo ON tbSaidaVolume (cdCaixaTipo);
CREATE INDEX ixSaidaVolumeCaixa ON tbSaidaVolume (cdCaixa);

-- The rows below belong to one volume. ON DELETE CASCADE: deleting an order's
-- volumes removes only the tbSaidaVolume rows and leaves their dependants to
-- the database.
CREATE TABLE tbSaidaVolumeProduto (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtAtendida INTEGER NOT NULL DEFAULT 0,
    qtEmbalagem INTEGER NOT NULL DEFAULT 1,
    Separado INTEGER NOT NULL DEFAULT 0,
    CdUsuario INTEGER REFERENCES tbUsuario (cdUsuario),
    DataHora TIMESTAMP,
    QtCorte INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdVolume, cdProduto)
);
CREATE INDEX ixSaidaVolumeProdutoProduto ON tbSaidaVolumeProduto (cdProduto);
CREATE INDEX ixSaidaVolumeProdutoUsuario ON tbSaidaVolumeProduto (CdUsuario, DataHora);

-- ON DELETE CASCADE (see above).
CREATE TABLE tbSaidaVolumeLote (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdEstoqueTipo INTEGER NOT NULL REFERENCES tbEstoqueTipo (cdEstoqueTipo),
    cdEndereco INTEGER REFERENCES TbEndereco (CdEndereco),
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtAtendida INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixSaidaVolumeLoteVolume ON tbSaidaVolumeLote (cdVolume);
CREATE INDEX ixSaidaVolumeLoteLote ON tbSaidaVolumeLote (cdLote);
CREATE INDEX ixSaidaVolumeLoteEndereco ON tbSaidaVolumeLote (cdEndereco);

-- One row per volume, status and user; ON DELETE CASCADE (see above).
CREATE TABLE tbSaidaVolumeHistorico (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    cdVolumeStatus INTEGER NOT NULL REFERENCES tbSaidaVolumeStatus (cdVolumeStatus),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    DataHora TIMESTAMP NOT NULL DEFAULT @AGORA@,
    PRIMARY KEY (cdVolume, cdVolumeStatus, cdUsuario)
);
CREATE INDEX ixSaidaVolumeHistoricoData ON tbSaidaVolumeHistorico (DataHora);
CREATE INDEX ixSaidaVolumeHistoricoStatus ON tbSaidaVolumeHistorico (cdVolumeStatus, DataHora);
CREATE INDEX ixSaidaVolumeHistoricoUsuario ON tbSaidaVolumeHistorico (cdUsuario, DataHora);

-- Running check of a volume; ON DELETE CASCADE (see above).
CREATE TABLE tbSaidaVolumeConferencia (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdEstoqueTipo INTEGER NOT NULL REFERENCES tbEstoqueTipo (cdEstoqueTipo),
    cdEndereco INTEGER REFERENCES TbEndereco (CdEndereco),
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtConferida INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixSaidaVolumeConferenciaVolume ON tbSaidaVolumeConferencia (cdVolume);
CREATE INDEX ixSaidaVolumeConferenciaLote ON tbSaidaVolumeConferencia (cdLote);

-- Seals; ON DELETE CASCADE (see above).
CREATE TABLE tbSaidaVolumeLacre (
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    nrLacre VARCHAR(50) NOT NULL,
    PRIMARY KEY (cdVolume, nrLacre)
);
CREATE INDEX ixSaidaVolumeLacreLacre ON tbSaidaVolumeLacre (nrLacre);

-- Conference and separation errors.
CREATE TABLE tbSaidaVolumeErroTipo (
    cdErroTipo INTEGER NOT NULL PRIMARY KEY,
    nmErroTipo VARCHAR(255) NOT NULL
);

-- ON DELETE CASCADE on the volume (see above).
CREATE TABLE tbSaidaVolumeErroConferencia (
    cdErroConferencia INTEGER NOT NULL PRIMARY KEY,
    dtErroConferencia TIMESTAMP NOT NULL,
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    cdErroTipo INTEGER NOT NULL REFERENCES tbSaidaVolumeErroTipo (cdErroTipo),
    cdUsuario INTEGER REFERENCES tbUsuario (cdUsuario),
    UNIQUE (cdVolume, cdProduto)
);
CREATE INDEX ixSaidaVolumeErroConfData ON tbSaidaVolumeErroConferencia (dtErroConferencia);
CREATE INDEX ixSaidaVolumeErroConfProduto ON tbSaidaVolumeErroConferencia (cdProduto);

-- Inserted by position (six columns in order). cdEndereco has no foreign key:
-- the writers put the lot-line address or the picking address, 0 when none.
-- ON DELETE CASCADE on the volume (see above).
CREATE TABLE tbSaidaVolumeErroSeparacao (
    cdErroSeparacao INTEGER NOT NULL PRIMARY KEY,
    dtErroSeparacao TIMESTAMP NOT NULL,
    cdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    cdEndereco INTEGER,
    cdErroTipo INTEGER NOT NULL REFERENCES tbSaidaVolumeErroTipo (cdErroTipo)
);
CREATE INDEX ixSaidaVolumeErroSepData ON tbSaidaVolumeErroSeparacao (dtErroSeparacao);
CREATE INDEX ixSaidaVolumeErroSepVolume ON tbSaidaVolumeErroSeparacao (cdVolume);
CREATE INDEX ixSaidaVolumeErroSepProduto ON tbSaidaVolumeErroSeparacao (cdProduto);

-- Collector's working copy of a volume's products, inserted by position
-- (twenty columns in order). ON DELETE CASCADE on the volume (see above).
CREATE TABLE TbSeparacaoVolumePrd (
    CdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    NmEndereco VARCHAR(20),
    CdEndereco INTEGER,
    Mascara VARCHAR(50),
    CdProduto BIGINT NOT NULL,
    NmProduto VARCHAR(255),
    NmEAN VARCHAR(255),
    QtSolicitadaTexto VARCHAR(50),
    QtEmbalagem INTEGER NOT NULL DEFAULT 1,
    QtSeparada INTEGER NOT NULL DEFAULT 0,
    DataHora TIMESTAMP,
    QtConferida INTEGER NOT NULL DEFAULT 0,
    QtVolume INTEGER NOT NULL DEFAULT 0,
    Status INTEGER NOT NULL DEFAULT 0,
    QtBipada INTEGER NOT NULL DEFAULT 0,
    QtAjustada INTEGER NOT NULL DEFAULT 0,
    Divergente INTEGER NOT NULL DEFAULT 0,
    QtCorte INTEGER NOT NULL DEFAULT 0,
    ControlSNGPC SMALLINT NOT NULL DEFAULT 0,
    BeepLoteSNGPC SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ixSeparacaoVolumePrdVolume ON TbSeparacaoVolumePrd (CdVolume, CdProduto);

-- Volume separated into a returnable box; ON DELETE CASCADE on the volume.
-- A box with separation rows cannot be deleted.
CREATE TABLE TbSeparacaoCaixa (
    CdCaixa BIGINT NOT NULL REFERENCES tbCaixa (cdCaixa),
    CdVolume BIGINT NOT NULL REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE,
    CdUsuario INTEGER REFERENCES tbUsuario (cdUsuario),
    PrintDivergencia SMALLINT NOT NULL DEFAULT 0,
    DtFinalizacao TIMESTAMP
);
CREATE INDEX ixSeparacaoCaixaCaixa ON TbSeparacaoCaixa (CdCaixa);
CREATE INDEX ixSeparacaoCaixaVolume ON TbSeparacaoCaixa (CdVolume);

-- Load links. ON DELETE CASCADE on cdCarga: deleting a load removes only the
-- tbCarga row; its link rows go with it.
CREATE TABLE tbCargaCliente (
    cdCarga INTEGER NOT NULL REFERENCES tbCarga (cdCarga) ON DELETE CASCADE,
    cdCliente INTEGER NOT NULL REFERENCES tbCliente (cdCliente),
    PRIMARY KEY (cdCarga, cdCliente)
);
CREATE INDEX ixCargaClienteCliente ON tbCargaCliente (cdCliente);

-- ON DELETE CASCADE on cdCarga (see above). cdEnderecoSetor has no foreign
-- key: sectors are removed through the older table and a load keeps its filter.
CREATE TABLE tbCargaSetor (
    cdCarga INTEGER NOT NULL REFERENCES tbCarga (cdCarga) ON DELETE CASCADE,
    cdEnderecoSetor INTEGER NOT NULL,
    PRIMARY KEY (cdCarga, cdEnderecoSetor)
);

-- ON DELETE CASCADE on cdCarga (see above).
CREATE TABLE tbCargaSaidaTipo (
    cdCarga INTEGER NOT NULL REFERENCES tbCarga (cdCarga) ON DELETE CASCADE,
    cdSaidaTipo INTEGER NOT NULL REFERENCES tbSaidaTipo (cdSaidaTipo),
    PRIMARY KEY (cdCarga, cdSaidaTipo)
);

-- Volumes scanned in the current phase of a load; a volume at most once.
-- ON DELETE CASCADE on both: a deleted load or volume takes its scans along.
CREATE TABLE tbCargaConferencia (
    cdCarga INTEGER NOT NULL REFERENCES tbCarga (cdCarga) ON DELETE CASCADE,
    cdVolume BIGINT NOT NULL UNIQUE REFERENCES tbSaidaVolume (cdVolume) ON DELETE CASCADE
);
CREATE INDEX ixCargaConferenciaCarga ON tbCargaConferencia (cdCarga);

-- Hand-back queue of cancelled or expedited orders to the ERP: one row per
-- hand-back. No foreign key: the row outlives the order.
CREATE TABLE tbIntegracaoSaidaERP (
    cdIntegracaoSaida @IDENTIDADE@,
    cdSaida BIGINT NOT NULL,
    cdSaidaStatus INTEGER,
    dtCadastro TIMESTAMP NOT NULL DEFAULT @AGORA@,
    dtProcessamento TIMESTAMP
);
CREATE INDEX ixIntegracaoSaidaERPSaida ON tbIntegracaoSaidaERP (cdSaida);
CREATE INDEX ixIntegracaoSaidaERPData ON tbIntegracaoSaidaERP (dtCadastro);
