-- Database-side event log written by the receipt traces; the program never reads it.
CREATE TABLE tbLogWMSEntrada (
    cdLogWMSEntrada @IDENTIDADE@,
    data_hora TIMESTAMP NOT NULL DEFAULT @AGORA@,
    descricao VARCHAR(4000),
    dados_adicionais VARCHAR(8000),
    nome_aplicativo VARCHAR(255),
    nome_computador VARCHAR(255),
    usuario_id INTEGER
);

CREATE INDEX ixLogWMSEntradaDataHora ON tbLogWMSEntrada (data_hora);
