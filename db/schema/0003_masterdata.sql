-- Warehouse layout and master data: addresses, sectors, streets, products,
-- bar codes, lots, suppliers, manufacturers, clients, carriers, routes,
-- stations, transit equipment and box types.

CREATE TABLE tbProdutoControle (
    cdProdutoControle INTEGER NOT NULL PRIMARY KEY,
    nmProdutoControle VARCHAR(255) NOT NULL
);

CREATE TABLE TbEnderecoTipo (
    CdEnderecoTipo INTEGER NOT NULL PRIMARY KEY,
    NmEnderecoTipo VARCHAR(255) NOT NULL,
    VolumePadrao INTEGER,
    Mascara VARCHAR(50)
);

-- Picking streets: exactly these two columns (inserted by position).
-- Street 0 is a seeded row meaning "no street", so addresses can refer to it.
CREATE TABLE TbEnderecoRua (
    CdEnderecoRua INTEGER NOT NULL PRIMARY KEY,
    NmEnderecoRua VARCHAR(255) NOT NULL
);

-- Older prefix map: address prefix -> street code as text (two columns, in order).
CREATE TABLE EnderecoRua (
    Estacao VARCHAR(8) NOT NULL PRIMARY KEY,
    Rua VARCHAR(4) NOT NULL
);

-- Older sector table. Inserting a row creates the TbEnderecoSetor row of the
-- same code and deleting it removes that row (triggers of revision 7).
CREATE TABLE Tipo (
    Cod_Tipo INTEGER NOT NULL PRIMARY KEY,
    Descricao VARCHAR(50) NOT NULL,
    Tipo_Rep CHAR(1) NOT NULL DEFAULT 'S'
);

CREATE TABLE TbEnderecoSetor (
    CdEnderecoSetor INTEGER NOT NULL PRIMARY KEY,
    NmEnderecoSetor VARCHAR(50) NOT NULL,
    CdProdutoControle INTEGER NOT NULL DEFAULT 1 REFERENCES tbProdutoControle (cdProdutoControle),
    ExigirLote SMALLINT NOT NULL DEFAULT 0,
    SeparacaoConf SMALLINT NOT NULL DEFAULT 0,
    ControlSNGPC SMALLINT NOT NULL DEFAULT 0,
    BeepLoteSNGPC SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ixEnderecoSetorNome ON TbEnderecoSetor (NmEnderecoSetor);
CREATE INDEX ixEnderecoSetorControle ON TbEnderecoSetor (CdProdutoControle);

-- Older address table, written first by every address save. Its insert
-- creates the TbEndereco row and its delete removes it (revision 7).
-- Cod_Tipo has no foreign key: sector 0 means "in no sector".
CREATE TABLE Endereco (
    localizacao VARCHAR(20) NOT NULL PRIMARY KEY,
    Cod_Tipo INTEGER NOT NULL DEFAULT 0,
    OrdemP INTEGER NOT NULL DEFAULT 1,
    Rua INTEGER NOT NULL DEFAULT 0,
    Nivel CHAR(2) NOT NULL DEFAULT '00',
    Lado CHAR(2) NOT NULL DEFAULT '00'
);
CREATE INDEX ixEnderecoCodTipo ON Endereco (Cod_Tipo);

-- Addresses. CdEndereco is assigned by the database when the Endereco row is
-- inserted. CdEnderecoSetor has no foreign key: 0 takes the address out of
-- every sector and no sector row 0 exists (the sector delete checks its
-- addresses itself). CdEnderecoRua refers to the seeded street 0 when none.
-- Status: NULL or 0 free, 1 blocked.
CREATE TABLE TbEndereco (
    CdEndereco @IDENTIDADE@,
    NmEndereco VARCHAR(20) NOT NULL UNIQUE,
    CdEnderecoRua INTEGER NOT NULL DEFAULT 0 REFERENCES TbEnderecoRua (CdEnderecoRua),
    CdEnderecoSetor INTEGER NOT NULL DEFAULT 0,
    CdEnderecoTipo INTEGER NOT NULL REFERENCES TbEnderecoTipo (CdEnderecoTipo),
    Volume INTEGER,
    Status SMALLINT
);
CREATE INDEX ixEnderecoRua ON TbEndereco (CdEnderecoRua);
CREATE INDEX ixEnderecoSetor ON TbEndereco (CdEnderecoSetor);
CREATE INDEX ixEnderecoTipo ON TbEndereco (CdEnderecoTipo);
CREATE INDEX ixEnderecoStatus ON TbEndereco (Status);

-- Address logistic data (key: largest + 2, computed by the application).
CREATE TABLE TbEnderecoDadosLogistico (
    Codigo INTEGER NOT NULL PRIMARY KEY,
    Sequencia INTEGER NOT NULL DEFAULT 0,
    Descricao VARCHAR(40) NOT NULL,
    Peso INTEGER NOT NULL DEFAULT 0,
    ValidaPeso SMALLINT NOT NULL DEFAULT 0,
    Altura INTEGER NOT NULL DEFAULT 0,
    Largura INTEGER NOT NULL DEFAULT 0,
    Comprimento INTEGER NOT NULL DEFAULT 0,
    Status SMALLINT NOT NULL DEFAULT 1
);

-- Manufacturers and suppliers (written by the ERP).
CREATE TABLE tbFabricante (
    cdFabricante INTEGER NOT NULL PRIMARY KEY,
    nmFabricante VARCHAR(255) NOT NULL
);
CREATE INDEX ixFabricanteNome ON tbFabricante (nmFabricante);

CREATE TABLE tbFornecedor (
    cdFornecedor INTEGER NOT NULL PRIMARY KEY,
    nmFornecedor VARCHAR(255) NOT NULL,
    ValidadeMinima INTEGER
);
CREATE INDEX ixFornecedorNome ON tbFornecedor (nmFornecedor);

-- Products (written by the ERP; this system updates them).
-- cdEndereco: the fixed picking address, NULL when none. A product's picking
-- address cannot be deleted while the product points at it.
CREATE TABLE tbProduto (
    cdProduto BIGINT NOT NULL PRIMARY KEY,
    nmProduto VARCHAR(255) NOT NULL,
    Embalagem INTEGER NOT NULL DEFAULT 1,
    Altura INTEGER NOT NULL DEFAULT 1,
    Largura INTEGER NOT NULL DEFAULT 1,
    Comprimento INTEGER NOT NULL DEFAULT 1,
    Volume INTEGER NOT NULL DEFAULT 1,
    Peso INTEGER NOT NULL DEFAULT 1,
    Liquido SMALLINT NOT NULL DEFAULT 0,
    EstoqueMinimo INTEGER NOT NULL DEFAULT 0,
    EstoqueMaximo INTEGER NOT NULL DEFAULT 0,
    ValidadeMinimaEntrada INTEGER,
    ValidadeMinimaSaida INTEGER,
    cdEndereco INTEGER REFERENCES TbEndereco (CdEndereco),
    cdProdutoControle INTEGER NOT NULL DEFAULT 1 REFERENCES tbProdutoControle (cdProdutoControle),
    cdFabricante INTEGER NOT NULL REFERENCES tbFabricante (cdFabricante)
);
CREATE INDEX ixProdutoNome ON tbProduto (nmProduto);
CREATE INDEX ixProdutoEndereco ON tbProduto (cdEndereco);
CREATE INDEX ixProdutoFabricante ON tbProduto (cdFabricante);
CREATE INDEX ixProdutoControle ON tbProduto (cdProdutoControle);

-- Older product table read by the movement histories; kept in step with
-- tbProduto by triggers (revision 7).
CREATE TABLE PRODUTO (
    COD_PROD BIGINT NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR(255)
);

-- Picking-error exceptions (administration; needs tbProduto).
CREATE TABLE tbErroExcecao (
    cdErroExcecao INTEGER NOT NULL PRIMARY KEY,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    dtInicial TIMESTAMP NOT NULL,
    dtFinal TIMESTAMP NOT NULL,
    Motivo VARCHAR(255) NOT NULL
);
CREATE INDEX ixErroExcecaoProduto ON tbErroExcecao (cdProduto, dtInicial);

-- Bar codes.
CREATE TABLE tbProdutoEAN (
    cdEAN INTEGER NOT NULL PRIMARY KEY,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    nmEAN VARCHAR(255) NOT NULL,
    Principal SMALLINT NOT NULL DEFAULT 0,
    qtEAN INTEGER DEFAULT 1
);
CREATE INDEX ixProdutoEANProduto ON tbProdutoEAN (cdProduto);
CREATE INDEX ixProdutoEANNome ON tbProdutoEAN (nmEAN);

-- Lots: one name per product.
CREATE TABLE tbLote (
    CdLote INTEGER NOT NULL PRIMARY KEY,
    cdProduto BIGINT NOT NULL REFERENCES tbProduto (cdProduto),
    nmLote VARCHAR(50) NOT NULL,
    dtFabricacao DATE,
    dtVencimento DATE,
    UNIQUE (cdProduto, nmLote)
);
CREATE INDEX ixLoteNome ON tbLote (nmLote);
CREATE INDEX ixLoteVencimento ON tbLote (dtVencimento);

-- Older lot-adjustment audit, inserted by position (eleven columns in order).
CREATE TABLE AjusteLote (
    DataHora TIMESTAMP NOT NULL,
    Usuario VARCHAR(50),
    Localizacao VARCHAR(20),
    Cod_Prod BIGINT,
    LoteAnterior VARCHAR(50),
    DtFabAnterior TIMESTAMP,
    DtVenctoAnterior TIMESTAMP,
    LoteNovo VARCHAR(50),
    DtFabNova TIMESTAMP,
    DtVenctoNovo TIMESTAMP,
    Integrado INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixAjusteLoteProduto ON AjusteLote (Cod_Prod, DataHora);

-- Box types (needed here by routes and transit equipment). Type 0 is the
-- manufacturer's closed case, a seeded row, so volumes and routes may refer to it.
CREATE TABLE tbCaixaTipoStatus (
    cdCaixaTipoStatus INTEGER NOT NULL PRIMARY KEY,
    nmCaixaTipoStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbCaixaTipo (
    cdCaixaTipo INTEGER NOT NULL PRIMARY KEY,
    cdCaixaTipoStatus INTEGER NOT NULL REFERENCES tbCaixaTipoStatus (cdCaixaTipoStatus),
    nmCaixaTipo VARCHAR(255) NOT NULL,
    Altura INTEGER NOT NULL DEFAULT 0,
    Largura INTEGER NOT NULL DEFAULT 0,
    Comprimento INTEGER NOT NULL DEFAULT 0,
    Volume INTEGER NOT NULL DEFAULT 0,
    Aproveitamento INTEGER NOT NULL DEFAULT 100,
    Peso INTEGER NOT NULL DEFAULT 0,
    Capacidade INTEGER NOT NULL DEFAULT 0,
    qtLacre INTEGER NOT NULL DEFAULT 0,
    vlUnitario NUMERIC(19,2) NOT NULL DEFAULT 0,
    Rastrear SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ixCaixaTipoStatus ON tbCaixaTipo (cdCaixaTipoStatus);

-- Carriers, drivers and trucks.
CREATE TABLE tbTransportadoraStatus (
    cdTransportadoraStatus INTEGER NOT NULL PRIMARY KEY,
    nmTransportadoraStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbTransportadoraMotoristaStatus (
    cdMotoristaStatus INTEGER NOT NULL PRIMARY KEY,
    nmMotoristaStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbTransportadoraCaminhaoStatus (
    cdCaminhaoStatus INTEGER NOT NULL PRIMARY KEY,
    nmCaminhaoStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbTransportadora (
    cdTransportadora INTEGER NOT NULL PRIMARY KEY,
    nmTransportadora VARCHAR(255) NOT NULL,
    cdTransportadoraStatus INTEGER NOT NULL REFERENCES tbTransportadoraStatus (cdTransportadoraStatus)
);
CREATE INDEX ixTransportadoraNome ON tbTransportadora (nmTransportadora);

CREATE TABLE tbTransportadoraMotorista (
    cdMotorista INTEGER NOT NULL PRIMARY KEY,
    nmMotorista VARCHAR(255) NOT NULL,
    CPF VARCHAR(14) NOT NULL DEFAULT '000.000.000-00',
    cdMotoristaStatus INTEGER NOT NULL REFERENCES tbTransportadoraMotoristaStatus (cdMotoristaStatus),
    cdTransportadora INTEGER NOT NULL REFERENCES tbTransportadora (cdTransportadora)
);
CREATE INDEX ixMotoristaNome ON tbTransportadoraMotorista (nmMotorista);
CREATE INDEX ixMotoristaCPF ON tbTransportadoraMotorista (CPF);
CREATE INDEX ixMotoristaTransportadora ON tbTransportadoraMotorista (cdTransportadora);

-- No cascade: a driver with telephone rows cannot be deleted.
CREATE TABLE tbTransportadoraMotoristaTelefone (
    cdMotorista INTEGER NOT NULL REFERENCES tbTransportadoraMotorista (cdMotorista),
    Telefone VARCHAR(15) NOT NULL,
    Observacao VARCHAR(255),
    PRIMARY KEY (cdMotorista, Telefone)
);

CREATE TABLE tbTransportadoraCaminhao (
    cdCaminhao INTEGER NOT NULL PRIMARY KEY,
    nmCaminhao VARCHAR(255) NOT NULL,
    Placa VARCHAR(8) NOT NULL,
    Altura DOUBLE PRECISION NOT NULL DEFAULT 0,
    Largura DOUBLE PRECISION NOT NULL DEFAULT 0,
    Comprimento DOUBLE PRECISION NOT NULL DEFAULT 0,
    Volume BIGINT NOT NULL DEFAULT 0,
    Aproveitamento INTEGER NOT NULL DEFAULT 100,
    Capacidade BIGINT NOT NULL DEFAULT 0,
    cdCaminhaoStatus INTEGER NOT NULL REFERENCES tbTransportadoraCaminhaoStatus (cdCaminhaoStatus),
    cdTransportadora INTEGER NOT NULL REFERENCES tbTransportadora (cdTransportadora)
);
CREATE INDEX ixCaminhaoPlaca ON tbTransportadoraCaminhao (Placa);
CREATE INDEX ixCaminhaoTransportadora ON tbTransportadoraCaminhao (cdTransportadora);

-- Routes. Route 0 is the seeded system row for clients on no route; it has
-- no default driver or truck, hence those two columns are nullable.
CREATE TABLE tbRotaStatus (
    cdRotaStatus INTEGER NOT NULL PRIMARY KEY,
    nmRotaStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbRota (
    cdRota INTEGER NOT NULL PRIMARY KEY,
    nmRota VARCHAR(255) NOT NULL,
    cdRotaStatus INTEGER NOT NULL REFERENCES tbRotaStatus (cdRotaStatus),
    cdCaixaTipo INTEGER NOT NULL DEFAULT 0 REFERENCES tbCaixaTipo (cdCaixaTipo),
    cdMotorista INTEGER REFERENCES tbTransportadoraMotorista (cdMotorista),
    cdCaminhao INTEGER REFERENCES tbTransportadoraCaminhao (cdCaminhao)
);
CREATE INDEX ixRotaNome ON tbRota (nmRota);
CREATE INDEX ixRotaCaixaTipo ON tbRota (cdCaixaTipo);
CREATE INDEX ixRotaMotorista ON tbRota (cdMotorista);
CREATE INDEX ixRotaCaminhao ON tbRota (cdCaminhao);

-- Clients (written by the ERP). cdRota: 0 (the seeded route 0) or NULL means
-- no route. ON UPDATE CASCADE: a route may be renumbered (its key rewritten);
-- its clients follow it.
CREATE TABLE tbCliente (
    cdCliente INTEGER NOT NULL PRIMARY KEY,
    nmCliente VARCHAR(255) NOT NULL,
    cdRota INTEGER DEFAULT 0 REFERENCES tbRota (cdRota) ON UPDATE CASCADE,
    OrdemRota INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixClienteNome ON tbCliente (nmCliente);
CREATE INDEX ixClienteRota ON tbCliente (cdRota, OrdemRota);

-- Separation stations and their clients (a client at one station at most).
CREATE TABLE tbEstacao (
    cdEstacao INTEGER NOT NULL PRIMARY KEY,
    nrEstacao VARCHAR(255) NOT NULL,
    nmEstacao VARCHAR(255) NOT NULL
);

-- No cascade: a station that still has clients cannot be deleted.
CREATE TABLE tbEstacaoCliente (
    cdEstacao INTEGER NOT NULL REFERENCES tbEstacao (cdEstacao),
    cdCliente INTEGER NOT NULL UNIQUE REFERENCES tbCliente (cdCliente),
    Cor INTEGER NOT NULL DEFAULT 16777215,
    PRIMARY KEY (cdEstacao, cdCliente)
);

-- Last finished separation of each station. cdSaida has no foreign key: the
-- order may be deleted later and the row is only informative.
CREATE TABLE tbEstacaoUltimaSeparacao (
    cdEstacao INTEGER NOT NULL PRIMARY KEY REFERENCES tbEstacao (cdEstacao) ON DELETE CASCADE,
    cdSaida BIGINT NOT NULL
);

-- Transit equipment (key: largest + 2, computed by the application).
CREATE TABLE TbEquiptoTransitavel (
    CdEquipto INTEGER NOT NULL PRIMARY KEY,
    NmEquipto VARCHAR(255) NOT NULL,
    QtdeCxa INTEGER NOT NULL,
    CdCaixaTipo INTEGER NOT NULL REFERENCES tbCaixaTipo (cdCaixaTipo)
);
CREATE INDEX ixEquiptoCaixaTipo ON TbEquiptoTransitavel (CdCaixaTipo);

-- Separation batches on equipment, written by the collectors' programs.
-- Volume, box and address columns carry no foreign key (work rows of other
-- programs, kept after the volumes they name are gone).
CREATE TABLE TbEquiptoLoteSeparacao (
    IdLoteSeparacao INTEGER NOT NULL PRIMARY KEY,
    CdEquipto INTEGER NOT NULL REFERENCES TbEquiptoTransitavel (CdEquipto),
    DtInicio TIMESTAMP,
    DtFinalizacao TIMESTAMP,
    CdUsuario INTEGER,
    Status INTEGER NOT NULL DEFAULT 0,
    CdEndereco INTEGER,
    CdVolume BIGINT
);
CREATE INDEX ixEquiptoLoteSeparacaoEquipto ON TbEquiptoLoteSeparacao (CdEquipto, Status);

CREATE TABLE TbEquiptoLtSepVolCxa (
    IdLoteSeparacao INTEGER NOT NULL REFERENCES TbEquiptoLoteSeparacao (IdLoteSeparacao) ON DELETE CASCADE,
    CdVolume BIGINT NOT NULL,
    CdCaixa BIGINT,
    Posicao INTEGER,
    DtInicio TIMESTAMP,
    DtFinal TIMESTAMP
);
CREATE INDEX ixEquiptoLtSepVolCxaLote ON TbEquiptoLtSepVolCxa (IdLoteSeparacao);
CREATE INDEX ixEquiptoLtSepVolCxaVolume ON TbEquiptoLtSepVolCxa (CdVolume);
