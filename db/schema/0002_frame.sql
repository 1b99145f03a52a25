-- Users, profiles, rights, audit history and system parameters.
-- Max+1 keys are computed by the application; only the audit history and the
-- e-mail list get identity keys.

CREATE TABLE tbUsuarioStatus (
    cdUsuarioStatus INTEGER NOT NULL PRIMARY KEY,
    nmUsuarioStatus VARCHAR(255) NOT NULL
);

-- Profile 0 is a system row (never listed); it holds the system user 0.
CREATE TABLE tbUsuarioPerfil (
    cdPerfil INTEGER NOT NULL PRIMARY KEY,
    nmPerfil VARCHAR(255) NOT NULL
);
CREATE INDEX ixUsuarioPerfilNome ON tbUsuarioPerfil (nmPerfil);

CREATE TABLE tbModulo (
    cdModulo INTEGER NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(255)
);

CREATE TABLE tbFuncao (
    cdFuncao INTEGER NOT NULL PRIMARY KEY,
    nmFuncao VARCHAR(255) NOT NULL,
    Historico SMALLINT NOT NULL DEFAULT 0
);

-- User 0 is a system row: rows written by other programs without a user
-- (counts, authorising user 0) refer to it.
CREATE TABLE tbUsuario (
    cdUsuario INTEGER NOT NULL PRIMARY KEY,
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    nmUsuario VARCHAR(255) NOT NULL,
    Senha VARCHAR(255),
    cdUsuarioStatus INTEGER NOT NULL REFERENCES tbUsuarioStatus (cdUsuarioStatus)
);
CREATE INDEX ixUsuarioNome ON tbUsuario (nmUsuario);
CREATE INDEX ixUsuarioPerfil ON tbUsuario (cdPerfil);
CREATE INDEX ixUsuarioStatus ON tbUsuario (cdUsuarioStatus);

-- Rights links. No cascade: deleting a user or profile that still has link
-- rows must fail (the delete relies on that refusal).
CREATE TABLE tbUsuarioPerfilModulo (
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    cdModulo INTEGER NOT NULL REFERENCES tbModulo (cdModulo),
    PRIMARY KEY (cdPerfil, cdModulo)
);
CREATE INDEX ixUsuarioPerfilModuloModulo ON tbUsuarioPerfilModulo (cdModulo);

CREATE TABLE tbUsuarioPerfilFuncao (
    cdPerfil INTEGER NOT NULL REFERENCES tbUsuarioPerfil (cdPerfil),
    cdFuncao INTEGER NOT NULL REFERENCES tbFuncao (cdFuncao),
    PRIMARY KEY (cdPerfil, cdFuncao)
);
CREATE INDEX ixUsuarioPerfilFuncaoFuncao ON tbUsuarioPerfilFuncao (cdFuncao);

CREATE TABLE tbUsuarioModulo (
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdModulo INTEGER NOT NULL REFERENCES tbModulo (cdModulo),
    PRIMARY KEY (cdUsuario, cdModulo)
);
CREATE INDEX ixUsuarioModuloModulo ON tbUsuarioModulo (cdModulo);

CREATE TABLE tbUsuarioFuncao (
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdFuncao INTEGER NOT NULL REFERENCES tbFuncao (cdFuncao),
    PRIMARY KEY (cdUsuario, cdFuncao)
);
CREATE INDEX ixUsuarioFuncaoFuncao ON tbUsuarioFuncao (cdFuncao);

-- Audit history. cdFuncao carries no foreign key: an audit row must never
-- make the operation it records fail.
CREATE TABLE tbHistorico (
    cdHistorico @IDENTIDADE@,
    cdUsuario INTEGER NOT NULL REFERENCES tbUsuario (cdUsuario),
    cdFuncao INTEGER NOT NULL,
    cdRegistro BIGINT NOT NULL DEFAULT 0,
    DataHora TIMESTAMP NOT NULL DEFAULT @AGORA@,
    Observacao VARCHAR(255),
    Estacao VARCHAR(255),
    Modulo VARCHAR(255),
    Versao VARCHAR(255)
);
CREATE INDEX ixHistoricoDataHora ON tbHistorico (DataHora);
CREATE INDEX ixHistoricoFuncaoRegistro ON tbHistorico (cdFuncao, cdRegistro);
CREATE INDEX ixHistoricoUsuario ON tbHistorico (cdUsuario);

-- System parameters, read by name.
CREATE TABLE tbParametro (
    cdParametro INTEGER NOT NULL PRIMARY KEY,
    nmParametro VARCHAR(255) NOT NULL UNIQUE,
    vlParametro VARCHAR(255)
);

CREATE TABLE tbParametroIntegracaoEmail (
    cdEmail @IDENTIDADE@,
    nmEmail VARCHAR(255) NOT NULL
);

CREATE TABLE tbImpressaoStatus (
    cdImpressaoStatus INTEGER NOT NULL PRIMARY KEY,
    nmImpressaoStatus VARCHAR(255) NOT NULL
);
