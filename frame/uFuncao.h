// The functions of the system (tbFuncao): what a profile or a user is granted, what a window's
// history rows are filed under and what TfrmPadrao::ValidarPermissao checks. The value is the
// stored cdFuncao.
#pragma once

#include "frame/core/uCodigo.h"

enum class Funcao : int
{
    CadastroPerfisUsuario = 1,
    CadastroUsuarios = 2,
    ParametrosSistema = 3,
    CadastroFornecedores = 8,
    CadastroProdutos = 9,
    CadastroMotivosSegregacao = 10,
    ConfiguracaoEstacao = 11,
    CadastroTransportadoras = 12,
    CadastroLotes = 13,
    CadastroCodigosBarras = 14,
    CadastroMotivosDevolucao = 16,
    CadastroMotoristas = 19,
    CadastroCaminhoes = 22,
    CadastroTiposCaixa = 23,
    CadastroMotivosRetiradaCaixa = 24,
    CadastroRotas = 28,
    Cargas = 29,
    SaidasVolumes = 30,
    CancelarVolumeSaida = 33,
    CancelarSaida = 34,
    ExcecoesErroSeparacao = 44,
    CadastroTiposEntrada = 50,
    SalvarCargaAcimaCapacidadeCaminhao = 52,
    CadastroEstacoesSeparacao = 54,
    ClientesEstacaoSeparacao = 55,
    ExcluirSaida = 58,
    AcompanhamentoReposicao = 60,
    CadastroRuasSetoresTiposEndereco = 63,
    CadastroEnderecos = 64,
    CadastroClientes = 71,
    ColetaReposicao = 77,
    DadosLogisticosEquipamentosTransitaveis = 80,
    RegistrarChegadaCarga = 84,
    SngpcAlterarSugestaoLotes = 85,
    EnderecamentoDesvincularPicking = 86,
};
