-- Stock areas, movements, reservations, replenishment and receipts.

CREATE TABLE tbEstoqueTipo (
    cdEstoqueTipo INTEGER NOT NULL PRIMARY KEY,
    nmEstoqueTipo VARCHAR(255) NOT NULL
);

-- Receipt master data. Codes up to 1000 are system rows.
CREATE TABLE tbSegregadoMotivo (
    cdSegregadoMotivo INTEGER NOT NULL PRIMARY KEY,
    nmSegregadoMotivo VARCHAR(255) NOT NULL
);
CREATE INDEX ixSegregadoMotivoNome ON tbSegregadoMotivo (nmSegregadoMotivo);

CREATE TABLE tbDevolucaoMotivo (
    cdDevolucaoMotivo INTEGER NOT NULL PRIMARY KEY,
    nmDevolucaoMotivo VARCHAR(255) NOT NULL
);
CREATE INDEX ixDevolucaoMotivoNome ON tbDevolucaoMotivo (nmDevolucaoMotivo);

CREATE TABLE tbEntradaTipoConferencia (
    cdEntradaTipoConferencia INTEGER NOT NULL PRIMARY KEY,
    nmEntradaTipoConferencia VARCHAR(255) NOT NULL
);

CREATE TABLE tbEntradaTipo (
    cdEntradaTipo INTEGER NOT NULL PRIMARY KEY,
    nmEntradaTipo VARCHAR(255) NOT NULL,
    cdEstoqueTipo INTEGER NOT NULL REFERENCES tbEstoqueTipo (cdEstoqueTipo),
    cdEntradaTipoConferencia INTEGER NOT NULL REFERENCES tbEntradaTipoConferencia (cdEntradaTipoConferencia)
);
CREATE INDEX ixEntradaTipoNome ON tbEntradaTipo (nmEntradaTipo);

CREATE TABLE tbEntradaStatus (
    cdEntradaStatus INTEGER NOT NULL PRIMARY KEY,
    nmEntradaStatus VARCHAR(255) NOT NULL
);

-- Stock area tables: integer units per lot (and address); a row brought to
-- exactly 0 is deleted by the application.
CREATE TABLE tbEstoqueEspera (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (CdLote),
    qtLote INTEGER NOT NULL DEFAULT 0,
    dtEntrada TIMESTAMP NOT NULL DEFAULT @AGORA@
);

CREATE TABLE tbEstoqueCrossDocking (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (CdLote),
    qtLote INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tbEstoqueSegregado (
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdSegregadoMotivo INTEGER NOT NULL REFERENCES tbSegregadoMotivo (cdSegregadoMotivo),
    qtLote INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdLote, cdSegregadoMotivo)
);
CREATE INDEX ixEstoqueSegregadoMotivo ON tbEstoqueSegregado (cdSegregadoMotivo);

-- Stock on storage and picking addresses (kinds 4 and 6). An address holding
-- stock cannot be deleted.
CREATE TABLE tbEstoqueProducao (
    cdEndereco INTEGER NOT NULL REFERENCES TbEndereco (CdEndereco),
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    qtLote INTEGER NOT NULL DEFAULT 0,
    dtEntrada TIMESTAMP NOT NULL DEFAULT @AGORA@,
    PRIMARY KEY (cdEndereco, cdLote)
);
CREATE INDEX ixEstoqueProducaoLote ON tbEstoqueProducao (cdLote);

CREATE TABLE tbEstoqueExpedicao (
    cdLote INTEGER NOT NULL PRIMARY KEY REFERENCES tbLote (CdLote),
    qtLote INTEGER NOT NULL DEFAULT 0
);

-- Event queue towards outside systems (rows are only inserted and read).
CREATE TABLE tbEvento (
    dtEvento TIMESTAMP NOT NULL DEFAULT @AGORA@,
    tpEvento VARCHAR(50) NOT NULL,
    Origem VARCHAR(50),
    Dados TEXT
);
CREATE INDEX ixEventoData ON tbEvento (dtEvento);

-- Older stock table: one row per address and lot of tbEstoqueProducao, kept
-- in step by triggers (revision 7); keyed by address code text, product and
-- lot name like its readers join it. No key: older readers and the lot
-- batch address it by those columns.
CREATE TABLE Estoque (
    LOCALIZACAO VARCHAR(20) NOT NULL,
    COD_PROD BIGINT NOT NULL,
    Lote VARCHAR(50),
    DTFAB TIMESTAMP,
    DTVENCTO TIMESTAMP,
    Quantidade INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueLocalizacao ON Estoque (LOCALIZACAO);
CREATE INDEX ixEstoqueProdutoLote ON Estoque (COD_PROD, Lote);
CREATE INDEX ixEstoqueVencimento ON Estoque (DTVENCTO);

-- Older segregated stock. CodMotivo keeps codes up to 1000 and stores user
-- reasons (above 1000) as code + 20000, so it cannot refer to tbSegregadoMotivo.
CREATE TABLE EstoqueSegregado (
    CodProduto BIGINT NOT NULL,
    Lote VARCHAR(50) NOT NULL,
    CodMotivo INTEGER NOT NULL,
    Quantidade INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueSegregadoAntigo ON EstoqueSegregado (CodProduto, Lote, CodMotivo);

-- Older segregated write-offs, inserted by position (nine columns in order).
CREATE TABLE EstoqueSegregadoBaixa (
    DataHora TIMESTAMP NOT NULL,
    CodMotivo INTEGER NOT NULL,
    CodProduto BIGINT NOT NULL,
    Lote VARCHAR(50),
    DtFabricacao TIMESTAMP,
    DtVencimento TIMESTAMP,
    Quantidade INTEGER NOT NULL,
    NumeroNotaFiscal VARCHAR(20),
    Usuario VARCHAR(50)
);
CREATE INDEX ixEstoqueSegregadoBaixaDocumento ON EstoqueSegregadoBaixa (NumeroNotaFiscal);

-- Older movement table (moves into and out of segregation). Addresses are
-- code texts: "88888888" segregated stock, "99999999" waiting area.
CREATE TABLE MovimentacaoEstoque (
    CodProduto BIGINT NOT NULL,
    Lote VARCHAR(50),
    DtFabricacao TIMESTAMP,
    DtVencimento TIMESTAMP,
    QtdMovimentacao INTEGER NOT NULL,
    EnderecoOrigem VARCHAR(20),
    EnderecoDestino VARCHAR(20),
    DataHora TIMESTAMP NOT NULL DEFAULT @AGORA@,
    Usuario VARCHAR(255)
);
CREATE INDEX ixMovimentacaoEstoqueProduto ON MovimentacaoEstoque (CodProduto, DataHora);
CREATE INDEX ixMovimentacaoEstoqueData ON MovimentacaoEstoque (DataHora);

-- Older stock-count adjustments (read only).
CREATE TABLE Ajuste (
    CodAjuste INTEGER NOT NULL,
    DataHora TIMESTAMP NOT NULL,
    CodProduto BIGINT NOT NULL,
    Lote VARCHAR(50),
    DtVencimento TIMESTAMP,
    QtdAjuste INTEGER NOT NULL
);
CREATE INDEX ixAjusteProduto ON Ajuste (CodProduto, DataHora);
CREATE INDEX ixAjusteData ON Ajuste (DataHora);

-- Movement log. flgIntegracao is an integer: 0 written here, other programs
-- write the negated replenishment order code. Address columns: NULL for none;
-- ON DELETE SET NULL keeps the log when an address is deleted (the
-- Origem/Destino texts still name it).
CREATE TABLE tbMovimentacao (
    cdMovimentacao @IDENTIDADE@,
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdEnderecoOrigem INTEGER REFERENCES TbEndereco (CdEndereco) ON DELETE SET NULL,
    cdEnderecoDestino INTEGER REFERENCES TbEndereco (CdEndereco) ON DELETE SET NULL,
    DataHora TIMESTAMP NOT NULL DEFAULT @AGORA@,
    Origem VARCHAR(255),
    Destino VARCHAR(255),
    qtMovimentada INTEGER NOT NULL DEFAULT 0,
    qtFinalOrigem INTEGER,
    qtFinalDestino INTEGER,
    cdMovimentacaoTipo INTEGER NOT NULL,
    flgIntegracao INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixMovimentacaoData ON tbMovimentacao (DataHora);
CREATE INDEX ixMovimentacaoLote ON tbMovimentacao (cdLote, DataHora);
CREATE INDEX ixMovimentacaoTipo ON tbMovimentacao (cdMovimentacaoTipo, DataHora);
CREATE INDEX ixMovimentacaoUsuario ON tbMovimentacao (cdUsuario);
CREATE INDEX ixMovimentacaoOrigem ON tbMovimentacao (cdEnderecoOrigem);
CREATE INDEX ixMovimentacaoDestino ON tbMovimentacao (cdEnderecoDestino);
CREATE INDEX ixMovimentacaoIntegracao ON tbMovimentacao (flgIntegracao);

-- Reservations. cdRegistro is the outbound volume for reason 1 and 0 for
-- reason 2, so it carries no foreign key.
CREATE TABLE tbEstoqueReservaMotivo (
    cdReservaMotivo INTEGER NOT NULL PRIMARY KEY,
    nmReservaMotivo VARCHAR(255) NOT NULL,
    BloqueiaEstoque SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE tbEstoqueReserva (
    cdReserva @IDENTIDADE@,
    cdUsuario INTEGER REFERENCES tbUsuario (cdUsuario),
    cdEstoqueTipo INTEGER NOT NULL REFERENCES tbEstoqueTipo (cdEstoqueTipo),
    cdEndereco INTEGER REFERENCES TbEndereco (CdEndereco),
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    qtReservada INTEGER NOT NULL DEFAULT 0,
    cdReservaMotivo INTEGER NOT NULL REFERENCES tbEstoqueReservaMotivo (cdReservaMotivo),
    cdRegistro BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX ixEstoqueReservaLote ON tbEstoqueReserva (cdLote, cdEstoqueTipo, cdEndereco);
CREATE INDEX ixEstoqueReservaEndereco ON tbEstoqueReserva (cdEndereco);
CREATE INDEX ixEstoqueReservaRegistro ON tbEstoqueReserva (cdReservaMotivo, cdRegistro);
CREATE INDEX ixEstoqueReservaUsuario ON tbEstoqueReserva (cdUsuario);

-- Replenishment orders.
CREATE TABLE tbReposicaoStatus (
    cdReposicaoStatus INTEGER NOT NULL PRIMARY KEY,
    nmReposicaoStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbReposicaoTipo (
    cdReposicaoTipo INTEGER NOT NULL PRIMARY KEY,
    nmReposicaoTipo VARCHAR(255) NOT NULL
);

-- CdUsuario, CdProduto, CdEndereco are the collector's lock (0 = released):
-- no foreign keys, since 0 is written for "none".
CREATE TABLE tbReposicao (
    cdReposicao INTEGER NOT NULL PRIMARY KEY,
    cdReposicaoStatus INTEGER NOT NULL DEFAULT 1 REFERENCES tbReposicaoStatus (cdReposicaoStatus),
    cdReposicaoTipo INTEGER NOT NULL REFERENCES tbReposicaoTipo (cdReposicaoTipo),
    dtReposicao TIMESTAMP NOT NULL DEFAULT @AGORA@,
    TipoColeta SMALLINT NOT NULL DEFAULT 0,
    DtSaida DATE,
    CdUsuario INTEGER NOT NULL DEFAULT 0,
    CdProduto BIGINT NOT NULL DEFAULT 0,
    CdEndereco INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixReposicaoData ON tbReposicao (dtReposicao);
CREATE INDEX ixReposicaoStatus ON tbReposicao (cdReposicaoStatus);
CREATE INDEX ixReposicaoDtSaida ON tbReposicao (DtSaida);

CREATE TABLE tbReposicaoProduto (
    cdReposicao INTEGER NOT NULL REFERENCES tbReposicao (cdReposicao),
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    qtSolicitada INTEGER NOT NULL DEFAULT 0,
    qtAtendida INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdReposicao, cdProduto)
);
CREATE INDEX ixReposicaoProdutoProduto ON tbReposicaoProduto (cdProduto);

CREATE TABLE tbReposicaoLote (
    cdReposicaoLote INTEGER NOT NULL PRIMARY KEY,
    cdReposicao INTEGER NOT NULL REFERENCES tbReposicao (cdReposicao),
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdEstoqueTipoOrigem INTEGER NOT NULL REFERENCES tbEstoqueTipo (cdEstoqueTipo),
    cdEnderecoOrigem INTEGER REFERENCES TbEndereco (CdEndereco),
    cdEnderecoDestino INTEGER NOT NULL REFERENCES TbEndereco (CdEndereco),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    qtReposta INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixReposicaoLoteReposicao ON tbReposicaoLote (cdReposicao);
CREATE INDEX ixReposicaoLoteLote ON tbReposicaoLote (cdLote);
CREATE INDEX ixReposicaoLoteOrigem ON tbReposicaoLote (cdEnderecoOrigem);
CREATE INDEX ixReposicaoLoteDestino ON tbReposicaoLote (cdEnderecoDestino);

-- Collector replenishment work table, shared by all workstations and emptied
-- by every generation; columns in order (inserted by position).
CREATE TABLE TbReposicaoEndColeta (
    CdProduto BIGINT NOT NULL,
    QtSolicitada INTEGER NOT NULL DEFAULT 0,
    CdEndereco INTEGER NOT NULL,
    NmEndereco VARCHAR(20),
    CdLote INTEGER NOT NULL,
    QtLote INTEGER NOT NULL DEFAULT 0,
    DtVencimento TIMESTAMP,
    DtEntrada TIMESTAMP,
    QtRepo INTEGER NOT NULL DEFAULT 0,
    StatusColeta INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixReposicaoEndColetaProduto ON TbReposicaoEndColeta (CdProduto);

-- Collection rows of a replenishment order; columns in order.
CREATE TABLE TbReposicaoColeta (
    cdReposicao INTEGER NOT NULL REFERENCES tbReposicao (cdReposicao),
    CdEndereco INTEGER NOT NULL REFERENCES TbEndereco (CdEndereco),
    CdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    CdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    QtLote INTEGER NOT NULL DEFAULT 0,
    QtRepo INTEGER NOT NULL DEFAULT 0,
    QtAtendida INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixReposicaoColetaReposicao ON TbReposicaoColeta (cdReposicao);
CREATE INDEX ixReposicaoColetaProduto ON TbReposicaoColeta (CdProduto);
CREATE INDEX ixReposicaoColetaLote ON TbReposicaoColeta (CdLote);

-- Receipts (written by the ERP). Deleting an open receipt takes its lines,
-- invoice lots and counts with it (ON DELETE CASCADE below): the delete
-- removes only the header row.
CREATE TABLE tbEntrada (
    cdEntrada INTEGER NOT NULL PRIMARY KEY,
    dtEntrada TIMESTAMP NOT NULL,
    nrNotaFiscal VARCHAR(15),
    dtNotaFiscal TIMESTAMP,
    dtConferencia TIMESTAMP,
    cdEntradaTipo INTEGER NOT NULL REFERENCES tbEntradaTipo (cdEntradaTipo),
    cdEntradaStatus INTEGER NOT NULL DEFAULT 1 REFERENCES tbEntradaStatus (cdEntradaStatus),
    cdImpressaoStatus INTEGER NOT NULL DEFAULT 0 REFERENCES tbImpressaoStatus (cdImpressaoStatus),
    cdFornecedor INTEGER NOT NULL REFERENCES tbFornecedor (cdFornecedor),
    cdSegregadoMotivo INTEGER REFERENCES tbSegregadoMotivo (cdSegregadoMotivo),
    DtChegadaCarga DATE,
    HrChegadaCarga TIME,
    TpMarcacao INTEGER
);
CREATE INDEX ixEntradaData ON tbEntrada (dtEntrada);
CREATE INDEX ixEntradaConferencia ON tbEntrada (dtConferencia);
CREATE INDEX ixEntradaStatus ON tbEntrada (cdEntradaStatus);
CREATE INDEX ixEntradaTipoEntrada ON tbEntrada (cdEntradaTipo);
CREATE INDEX ixEntradaFornecedor ON tbEntrada (cdFornecedor);
CREATE INDEX ixEntradaNotaFiscal ON tbEntrada (nrNotaFiscal);
CREATE INDEX ixEntradaSegregadoMotivo ON tbEntrada (cdSegregadoMotivo);

CREATE TABLE tbEntradaProduto (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    qtNotaFiscal INTEGER NOT NULL DEFAULT 0,
    qtEntrada INTEGER,
    qtSegregada INTEGER,
    qtDevolvida INTEGER,
    DtConfIni DATE,
    HrInicio TIME,
    PRIMARY KEY (cdEntrada, cdProduto)
);
CREATE INDEX ixEntradaProdutoProduto ON tbEntradaProduto (cdProduto);

CREATE TABLE tbEntradaProdutoLote (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    nmLote VARCHAR(50) NOT NULL,
    qtNotaFiscal INTEGER NOT NULL DEFAULT 0,
    dtFabricacao DATE,
    dtVencimento DATE,
    PRIMARY KEY (cdEntrada, cdProduto, nmLote)
);
CREATE INDEX ixEntradaProdutoLoteProduto ON tbEntradaProdutoLote (cdProduto, nmLote);

-- Receipt counts: working tables (per user) and stored tables (copied when
-- the receipt is finished). User 0 rows come from other writers; user 0 is
-- a seeded row. CdUsuarioAuth 0 = no authorising user.
CREATE TABLE tbEntradaConferenciaLote (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    qtEntrada INTEGER NOT NULL DEFAULT 0,
    DtConfIni DATE,
    HrInicio TIME,
    DtConfFin DATE,
    HrFinal TIME,
    CdUsuarioAuth INTEGER NOT NULL DEFAULT 0 REFERENCES tbUsuario (cdUsuario),
    PrintEan SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (cdEntrada, cdLote, cdUsuario)
);
CREATE INDEX ixEntradaConferenciaLoteLote ON tbEntradaConferenciaLote (cdLote);
CREATE INDEX ixEntradaConferenciaLoteUsuario ON tbEntradaConferenciaLote (cdUsuario, DtConfIni);

CREATE TABLE tbEntradaConferenciaSegregado (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdSegregadoMotivo INTEGER NOT NULL REFERENCES tbSegregadoMotivo (cdSegregadoMotivo),
    qtSegregada INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo)
);
CREATE INDEX ixEntradaConfSegregadoLote ON tbEntradaConferenciaSegregado (cdLote);

CREATE TABLE tbEntradaConferenciaDevolucao (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdDevolucaoMotivo INTEGER NOT NULL REFERENCES tbDevolucaoMotivo (cdDevolucaoMotivo),
    qtDevolvida INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo)
);
CREATE INDEX ixEntradaConfDevolucaoLote ON tbEntradaConferenciaDevolucao (cdLote);

CREATE TABLE tbEntradaLote (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    qtEntrada INTEGER NOT NULL DEFAULT 0,
    DtConfIni DATE,
    HrInicio TIME,
    DtConfFin DATE,
    HrFinal TIME,
    CdUsuarioAuth INTEGER NOT NULL DEFAULT 0 REFERENCES tbUsuario (cdUsuario),
    PrintEan SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (cdEntrada, cdLote, cdUsuario)
);
CREATE INDEX ixEntradaLoteLote ON tbEntradaLote (cdLote);
CREATE INDEX ixEntradaLoteUsuario ON tbEntradaLote (cdUsuario, DtConfIni);

CREATE TABLE tbEntradaSegregado (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdSegregadoMotivo INTEGER NOT NULL REFERENCES tbSegregadoMotivo (cdSegregadoMotivo),
    qtSegregada INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdEntrada, cdLote, cdUsuario, cdSegregadoMotivo)
);
CREATE INDEX ixEntradaSegregadoLote ON tbEntradaSegregado (cdLote);

CREATE TABLE tbEntradaDevolucao (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdDevolucaoMotivo INTEGER NOT NULL REFERENCES tbDevolucaoMotivo (cdDevolucaoMotivo),
    qtDevolvida INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (cdEntrada, cdLote, cdUsuario, cdDevolucaoMotivo)
);
CREATE INDEX ixEntradaDevolucaoLote ON tbEntradaDevolucao (cdLote);

CREATE TABLE tbEntradaLoteValidadeMinima (
    cdEntrada INTEGER NOT NULL REFERENCES tbEntrada (cdEntrada) ON DELETE CASCADE,
    cdLote INTEGER NOT NULL REFERENCES tbLote (CdLote),
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    dtVencimento DATE,
    dtValidadeMinima DATE,
    PRIMARY KEY (cdEntrada, cdLote, cdUsuario)
);

-- Hand-back queue of finished receipts to the ERP. No foreign key: the row
-- documents the hand-back and outlives the receipt. dtProcessamento is set
-- when the hand-back ran.
CREATE TABLE tbIntegracaoEntradaRetorno (
    cdEntrada INTEGER NOT NULL,
    dtCadastro TIMESTAMP NOT NULL DEFAULT @AGORA@,
    dtProcessamento TIMESTAMP
);
CREATE INDEX ixIntegracaoEntradaRetorno ON tbIntegracaoEntradaRetorno (cdEntrada);
CREATE INDEX ixIntegracaoEntradaRetornoData ON tbIntegracaoEntradaRetorno (dtCadastro);
