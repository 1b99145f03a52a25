-- Administrator and operator users. The default password "123" is stored
-- scrambled (each character XOR 0x3E gives characters 15, 12, 13).
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (1, 1, 'Administrador', chr(15) || chr(12) || chr(13), 1);
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (2, 2, 'Operador', chr(15) || chr(12) || chr(13), 1);
