-- Administrator and operator users. The default password "123" is stored
-- scrambled (each character XOR 0x3E gives characters 15, 12, 13).
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (1, 1, 'Administrador', char(15, 12, 13), 1);
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (2, 2, 'Operador', char(15, 12, 13), 1);
