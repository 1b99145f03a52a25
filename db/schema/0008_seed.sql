-- Rows the system expects to exist: lookups, reserved codes, fixed rows and
-- system parameters. The administrator and operator users are inserted by the
-- backend files of this revision (their scrambled passwords need chr()/char()).

-- User statuses: 2 is inactive (login refused).
INSERT INTO tbUsuarioStatus (cdUsuarioStatus, nmUsuarioStatus) VALUES (1, 'Ativo');
INSERT INTO tbUsuarioStatus (cdUsuarioStatus, nmUsuarioStatus) VALUES (2, 'Inativo');

-- Programs of the suite; this program is module 1.
INSERT INTO tbModulo (cdModulo, nmModulo, Versao) VALUES (1, 'Gestor', NULL);
INSERT INTO tbModulo (cdModulo, nmModulo, Versao) VALUES (2, 'Coletor - Recebimento', NULL);
INSERT INTO tbModulo (cdModulo, nmModulo, Versao) VALUES (3, 'Coletor - Armazenagem', NULL);
INSERT INTO tbModulo (cdModulo, nmModulo, Versao) VALUES (4, 'Coletor - Separação', NULL);
INSERT INTO tbModulo (cdModulo, nmModulo, Versao) VALUES (9, 'Conferência de Saída', NULL);
INSERT INTO tbModulo (cdModulo, nmModulo, Versao) VALUES (10, 'Expedição', NULL);
INSERT INTO tbModulo (cdModulo, nmModulo, Versao) VALUES (11, 'Integração ERP', NULL);

-- Functions (rights). Historico = 1: offered in the history viewer (the
-- functions under which audit rows are written).
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (1, 'Cadastro de Perfis de Usuário', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (2, 'Cadastro de Usuários', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (3, 'Parâmetros do Sistema', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (8, 'Cadastro de Fornecedores', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (9, 'Cadastro de Produtos', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (10, 'Cadastro de Motivos de Segregação', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (11, 'Configuração da Estação', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (12, 'Cadastro de Transportadoras', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (13, 'Cadastro de Lotes', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (14, 'Cadastro de Códigos de Barras', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (16, 'Cadastro de Motivos de Devolução', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (19, 'Cadastro de Motoristas', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (22, 'Cadastro de Caminhões', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (23, 'Cadastro de Tipos de Caixa', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (24, 'Cadastro de Motivos de Retirada de Caixa', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (28, 'Cadastro de Rotas', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (29, 'Cargas', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (30, 'Saídas e Volumes', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (33, 'Cancelar Volume de Saída', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (34, 'Cancelar Saída', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (44, 'Exceções de Erro de Separação', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (50, 'Cadastro de Tipos de Entrada', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (52, 'Salvar Carga acima da Capacidade do Caminhão', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (54, 'Cadastro de Estações de Separação', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (55, 'Clientes da Estação de Separação', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (58, 'Excluir Saída', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (60, 'Acompanhamento de Reposição', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (63, 'Cadastro de Ruas, Setores e Tipos de Endereço', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (64, 'Cadastro de Endereços', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (71, 'Cadastro de Clientes', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (77, 'Coleta de Reposição', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (80, 'Dados Logísticos e Equipamentos Transitáveis', 1);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (84, 'Registrar Chegada de Carga', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (85, 'SNGPC_alterar_sugestao_lotes_SNGPC_Xml', 0);
INSERT INTO tbFuncao (cdFuncao, nmFuncao, Historico) VALUES (86, 'Endereçamento - Desvincular Picking', 1);

-- Profiles: 0 is the system profile (never listed), 1 the administrator
-- profile that receives every function, 2 a floor operator profile.
INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (0, 'Sistema');
INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (1, 'Administrador');
INSERT INTO tbUsuarioPerfil (cdPerfil, nmPerfil) VALUES (2, 'Operador');

INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) SELECT 1, cdModulo FROM tbModulo;
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) SELECT 1, cdFuncao FROM tbFuncao;

INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (2, 1);
INSERT INTO tbUsuarioPerfilModulo (cdPerfil, cdModulo) VALUES (2, 4);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 9);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 13);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 14);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 29);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 30);
INSERT INTO tbUsuarioPerfilFuncao (cdPerfil, cdFuncao) VALUES (2, 60);

-- User 0: the system user that rows of other programs without a user refer
-- to. Inactive and without password, so nobody logs in as him.
INSERT INTO tbUsuario (cdUsuario, cdPerfil, nmUsuario, Senha, cdUsuarioStatus) VALUES (0, 0, 'Sistema', '', 2);

-- System parameters. Check boxes hold "1"/"0", numbers digit text, the text
-- choices their item text, expTipoConferencia the item position.
-- receipt type not changeable by the collector
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (1, 'entPermitirAlterarTipo', '0');
-- no minimum shelf life on entry (months)
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (2, 'entValidadeMinimaPadrao', '0');
-- inbound efficiency goal, %
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (3, 'entIndicadoresEficienciaMeta', '95');
-- inbound efficiency acceptable, %
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (4, 'entIndicadoresEficienciaAceitavel', '85');
-- no expiry-year check on entry
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (5, 'AnoVencProdCtrlEntr', '0');
-- arrival registration not forced
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (6, 'EntForcarRegChegadaCarga', '0');
-- no automatic arrival registration
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (7, 'EntGerarRegCargaAutomatico', '0');
-- no invoice-lot confrontation
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (8, 'SNGPC_Confronta_Quantidade_Lote_Venda', '0');
-- client data shown
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (9, 'saiExibirDadosCliente', '1');
-- closed cases not checked on the desktop
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (10, 'saiHabilitarConferenciaCaixaFechadaDesktop', '0');
-- minimum outbound efficiency, %
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (11, 'saiEficienciaMinima', '90');
-- productivity goal, units/hour
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (12, 'saiIndicadoresProdutividadeMeta', '600');
-- productivity acceptable, units/hour
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (13, 'saiIndicadoresProdutividadeAceitavel', '400');
-- separation goal, units/hour
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (14, 'saiIndicadorSeparacaoMeta', '600');
-- separation acceptable, units/hour
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (15, 'saiIndicadorSeparacaoAceitavel', '400');
-- stock not shown in conference pendencies
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (16, 'saiExibirEstoquePendenciaConferencia', '0');
-- outbound does not take from the waiting area
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (17, 'saiBuscarAreaEspera', '0');
-- separation from picking addresses
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (18, 'saiTipoSeparacao', 'Picking');
-- no lot break on prints
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (19, 'saiImprimirQuebraLote', '0');
-- volumes identified by label
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (20, 'saiTipoIdentificacaoVolume', 'Etiqueta');
-- separation in order sequence
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (21, 'saiOrdemSeparacao', 'Pedido');
-- no minimum shelf life on exit (months)
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (22, 'saiValidadeMinimaPadrao', '0');
-- separation on paper
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (23, 'separacaocoletor', '0');
-- separation and conference apart
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (24, 'SeparacaoConferencia', '0');
-- separation not registered
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (25, 'saiRegistrarSeparacao', '0');
-- no automatic conference
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (26, 'Ativar Conferência Automática', '0');
-- individual beep not forced
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (27, 'Forçar Beepagem de Produto Individual', '0');
-- no SKU threshold
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (28, 'SKU mínimo para Beep Individual', '0');
-- pending replenishment counted
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (29, 'saiDesconsiderarReposicao', '0');
-- no manual load conference
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (30, 'expHabilitarConferenciaManual', '0');
-- load conference per client
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (31, 'expTipoConferencia', '0');
-- no manual delivery registration
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (32, 'expHabilitarRegistroEntregaManual', '0');
-- collector typing not allowed
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (33, 'expPermitirDigitacaoColetor', '0');
-- cross-docking separation not checked
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (34, 'crsConferirSeparacao', '0');
-- divergence reason not asked
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (35, 'ExMotivoDivergência', '0');
-- storage collector hides stock
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (36, 'ArmazenagemVisualizarEstoque', '0');
-- replenishment on paper
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (37, 'ReposicaoColetor', '0');
-- product code printed on labels
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (38, 'EtqInibeCdProduto', '0');
-- no distribution-centre identification
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (39, 'IdentCD', '');
-- street.building.level.position
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (40, 'endMascaraPicking', '99.99.99.999;0;_');
-- street.building.level.position
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (41, 'endMascaraPallet', '99.99.99.999;0;_');
-- no mail password (scrambled; empty stays empty)
INSERT INTO tbParametro (cdParametro, nmParametro, vlParametro) VALUES (42, 'intSMTPSenha', '');

-- Receipt print statuses: finishing a receipt sets 1.
INSERT INTO tbImpressaoStatus (cdImpressaoStatus, nmImpressaoStatus) VALUES (0, 'Não Impresso');
INSERT INTO tbImpressaoStatus (cdImpressaoStatus, nmImpressaoStatus) VALUES (1, 'Aguardando Impressão');
INSERT INTO tbImpressaoStatus (cdImpressaoStatus, nmImpressaoStatus) VALUES (2, 'Impresso');

-- Lot-control types.
INSERT INTO tbProdutoControle (cdProdutoControle, nmProdutoControle) VALUES (1, 'Lote');
INSERT INTO tbProdutoControle (cdProdutoControle, nmProdutoControle) VALUES (2, 'Vencimento');
INSERT INTO tbProdutoControle (cdProdutoControle, nmProdutoControle) VALUES (3, 'Entrada');
INSERT INTO tbProdutoControle (cdProdutoControle, nmProdutoControle) VALUES (4, 'Produto');

-- Address types: 1 picking, 2 pallet (default capacities in cm3).
INSERT INTO TbEnderecoTipo (CdEnderecoTipo, NmEnderecoTipo, VolumePadrao, Mascara) VALUES (1, 'Picking', 216000, '99.99.99.999;0;_');
INSERT INTO TbEnderecoTipo (CdEnderecoTipo, NmEnderecoTipo, VolumePadrao, Mascara) VALUES (2, 'Pallet', 1728000, '99.99.99.999;0;_');

-- Street 0: "no street".
INSERT INTO TbEnderecoRua (CdEnderecoRua, NmEnderecoRua) VALUES (0, 'SEM RUA');

-- Sector 1 holds the waiting-area pseudo-address (the trigger creates the
-- TbEnderecoSetor row); "N" marks it as a pallet-like area.
INSERT INTO Tipo (Cod_Tipo, Descricao, Tipo_Rep) VALUES (1, 'ÁREA DE ESPERA', 'N');

-- Waiting-area pseudo-address "99999999" (the trigger creates its
-- TbEndereco row: street 0, sector 1, type 2).
INSERT INTO Endereco (localizacao, Cod_Tipo, OrdemP, Rua, Nivel, Lado) VALUES ('99999999', 1, 1, 0, '00', '00');

-- Box types: 0 is the manufacturer's closed case.
INSERT INTO tbCaixaTipoStatus (cdCaixaTipoStatus, nmCaixaTipoStatus) VALUES (1, 'Ativo');
INSERT INTO tbCaixaTipoStatus (cdCaixaTipoStatus, nmCaixaTipoStatus) VALUES (2, 'Inativo');
INSERT INTO tbCaixaTipo (cdCaixaTipo, cdCaixaTipoStatus, nmCaixaTipo, Altura, Largura, Comprimento, Volume,
                         Aproveitamento, Peso, Capacidade, qtLacre, vlUnitario, Rastrear)
VALUES (0, 1, 'CAIXA FECHADA (FABRICANTE)', 0, 0, 0, 0, 100, 0, 0, 0, 0, 0);

-- Carrier, driver and truck statuses.
INSERT INTO tbTransportadoraStatus (cdTransportadoraStatus, nmTransportadoraStatus) VALUES (1, 'Ativa');
INSERT INTO tbTransportadoraStatus (cdTransportadoraStatus, nmTransportadoraStatus) VALUES (2, 'Inativa');
INSERT INTO tbTransportadoraMotoristaStatus (cdMotoristaStatus, nmMotoristaStatus) VALUES (1, 'Ativo');
INSERT INTO tbTransportadoraMotoristaStatus (cdMotoristaStatus, nmMotoristaStatus) VALUES (2, 'Inativo');
INSERT INTO tbTransportadoraCaminhaoStatus (cdCaminhaoStatus, nmCaminhaoStatus) VALUES (1, 'Ativo');
INSERT INTO tbTransportadoraCaminhaoStatus (cdCaminhaoStatus, nmCaminhaoStatus) VALUES (2, 'Inativo');

-- Routes: 0 is the system row for clients on no route.
INSERT INTO tbRotaStatus (cdRotaStatus, nmRotaStatus) VALUES (1, 'Rota Ativa');
INSERT INTO tbRotaStatus (cdRotaStatus, nmRotaStatus) VALUES (2, 'Rota Inativa');
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES (0, 'SEM ROTA', 1, 0, NULL, NULL);

-- Stock kinds.
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (0, 'Fora do Armazém');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (1, 'Área de Espera');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (2, 'Cross Docking');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (3, 'Segregado');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (4, 'Endereço');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (5, 'Expedição');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (6, 'Picking');
INSERT INTO tbEstoqueTipo (cdEstoqueTipo, nmEstoqueTipo) VALUES (7, 'Área Reposição FlowRack');

-- Reservation reasons: both hold stock back from new reservations.
INSERT INTO tbEstoqueReservaMotivo (cdReservaMotivo, nmReservaMotivo, BloqueiaEstoque) VALUES (1, 'Volume de Saída', 1);
INSERT INTO tbEstoqueReservaMotivo (cdReservaMotivo, nmReservaMotivo, BloqueiaEstoque) VALUES (2, 'Transferência para Picking', 1);

-- Replenishment statuses and kinds.
INSERT INTO tbReposicaoStatus (cdReposicaoStatus, nmReposicaoStatus) VALUES (1, 'Aguardando');
INSERT INTO tbReposicaoStatus (cdReposicaoStatus, nmReposicaoStatus) VALUES (2, 'Em Andamento');
INSERT INTO tbReposicaoStatus (cdReposicaoStatus, nmReposicaoStatus) VALUES (3, 'Finalizada');
INSERT INTO tbReposicaoStatus (cdReposicaoStatus, nmReposicaoStatus) VALUES (4, 'Cancelada');
INSERT INTO tbReposicaoTipo (cdReposicaoTipo, nmReposicaoTipo) VALUES (1, 'Diária');
INSERT INTO tbReposicaoTipo (cdReposicaoTipo, nmReposicaoTipo) VALUES (2, 'Capacidade');

-- Receipt check kinds, statuses, reasons and the system receipt types.
INSERT INTO tbEntradaTipoConferencia (cdEntradaTipoConferencia, nmEntradaTipoConferencia) VALUES (1, 'Conferência por Lote');
INSERT INTO tbEntradaTipoConferencia (cdEntradaTipoConferencia, nmEntradaTipoConferencia) VALUES (2, 'Conferência por Produto');
INSERT INTO tbEntradaTipoConferencia (cdEntradaTipoConferencia, nmEntradaTipoConferencia) VALUES (3, 'Finalizar com Divergência');
INSERT INTO tbEntradaStatus (cdEntradaStatus, nmEntradaStatus) VALUES (1, 'Aberta');
INSERT INTO tbEntradaStatus (cdEntradaStatus, nmEntradaStatus) VALUES (2, 'Conferida');
INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) VALUES (1, 'Avaria');
INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) VALUES (2, 'Produto Vencido');
INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) VALUES (3, 'Embalagem Danificada');
INSERT INTO tbSegregadoMotivo (cdSegregadoMotivo, nmSegregadoMotivo) VALUES (4, 'Recolhimento');
INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (1, 'Produto Avariado');
INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (2, 'Validade Insuficiente');
INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (3, 'Produto Não Pedido');
INSERT INTO tbDevolucaoMotivo (cdDevolucaoMotivo, nmDevolucaoMotivo) VALUES (4, 'Quantidade Excedente');
INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, cdEntradaTipoConferencia) VALUES (1, 'Compra', 1, 1);
INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, cdEntradaTipoConferencia) VALUES (2, 'Cross Docking', 2, 1);
INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, cdEntradaTipoConferencia) VALUES (3, 'Avaria', 3, 3);
INSERT INTO tbEntradaTipo (cdEntradaTipo, nmEntradaTipo, cdEstoqueTipo, cdEntradaTipoConferencia) VALUES (4, 'Devolução de Loja', 6, 1);

-- Outbound order kinds and statuses.
INSERT INTO tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) VALUES (1, 'Normal');
INSERT INTO tbSaidaTipo (cdSaidaTipo, nmSaidaTipo) VALUES (2, 'Cross Docking');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (1, 'Aberta');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (2, 'Impressa');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (3, 'Em Separação');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (4, 'Em Expedição');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (5, 'Finalizada');
INSERT INTO tbSaidaStatus (cdSaidaStatus, nmSaidaStatus) VALUES (6, 'Cancelada');

-- Volume statuses.
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (1, 'Processado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (2, 'Impresso');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (3, 'Em Separação');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (4, 'Separado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (5, 'Em Conferência');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (6, 'Conferido');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (7, 'Em Expedição');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (8, 'Carregado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (9, 'Em Trânsito');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (10, 'Entregue');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (11, 'Cancelado');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (101, 'Em Reconferência');
INSERT INTO tbSaidaVolumeStatus (cdVolumeStatus, nmVolumeStatus) VALUES (102, 'Reconferido');

-- Conference and separation error kinds (1 is written by the collector).
INSERT INTO tbSaidaVolumeErroTipo (cdErroTipo, nmErroTipo) VALUES (1, 'Erro de Separação');
INSERT INTO tbSaidaVolumeErroTipo (cdErroTipo, nmErroTipo) VALUES (2, 'Produto Trocado');
INSERT INTO tbSaidaVolumeErroTipo (cdErroTipo, nmErroTipo) VALUES (3, 'Quantidade Divergente');
INSERT INTO tbSaidaVolumeErroTipo (cdErroTipo, nmErroTipo) VALUES (4, 'Lote Divergente');

-- Box statuses.
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (1, 'Disponível');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (2, 'Ocupada');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (3, 'Em Loja');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (4, 'Retirada');
INSERT INTO tbCaixaStatus (cdCaixaStatus, nmCaixaStatus) VALUES (5, 'Em Trânsito');

-- Load statuses.
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (1, 'Aguardando');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (2, 'Conferindo');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (3, 'Conferida');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (4, 'Carregando');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (5, 'Carregada');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (6, 'Em Trânsito');
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES (7, 'Entregue');
