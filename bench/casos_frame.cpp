// Searches of the application frame: users, profiles, the audit history, the parameters
// window, the user-function report.
#include "bench/uConsultas.h"

#include "frame/uTHistorico.h"
#include "frame/uTParametro.h"
#include "frame/uTUsuario.h"
#include "frame/uTUsuarioPerfil.h"

using namespace Qt::StringLiterals;

namespace {
// The first order: its code is read once, outside the measured call.
qint64 primeiraSaida()
{
    static const qint64 codigo = ValorDoBanco(u"SELECT MIN(cdSaida) FROM tbSaida"_s).toLongLong();
    return codigo;
}

// A search with blank fields: every user / profile.
const TCasoConsulta usuarios(
    "Usuario.Pesquisar", [] { return TUsuario::Pesquisar({}, {}); },
    [] {
        return TValores{{u"pCdUsuario"_s, TUsuarioPerfil::FiltroCodigo({})},
                        {u"pNmUsuario"_s, TUsuarioPerfil::FiltroNome({})}};
    });

// Users whose name holds "SILVA".
const TCasoConsulta usuariosPorNome(
    "Usuario.PesquisarNome", [] { return TUsuario::Pesquisar({}, u"silva"_s); },
    [] {
        return TValores{{u"pCdUsuario"_s, TUsuarioPerfil::FiltroCodigo({})},
                        {u"pNmUsuario"_s, TUsuarioPerfil::FiltroNome(u"silva"_s)}};
    });

const TCasoConsulta perfis(
    "UsuarioPerfil.Pesquisar", [] { return TUsuarioPerfil::Pesquisar({}, {}); },
    [] {
        return TValores{{u"pCdPerfil"_s, TUsuarioPerfil::FiltroCodigo({})},
                        {u"pNmPerfil"_s, TUsuarioPerfil::FiltroNome({})}};
    });

// The history of the first order (function 30).
const TCasoConsulta historico(
    "Historico.Pesquisar", [] { return THistorico::Pesquisar(30, primeiraSaida()); },
    [] {
        return TValores{{u"pcdFuncao"_s, 30}, {u"pcdRegistro"_s, primeiraSaida()}};
    });

const TCasoConsulta funcoesComHistorico(
    "Historico.ListarFuncoes", [] { return THistorico::ListarFuncoes(); }, [] { return TValores{}; });

const TCasoConsulta parametros(
    "Parametro.AtualizarParametros", [] { return TParametro::AtualizarParametros(); },
    [] { return TValores{}; });

const TCasoConsulta usuarioFuncao(
    "Usuario.RelUsuarioFuncao", [] { return TUsuario::RelUSuarioFuncao(0, 0, 0, 0); },
    [] {
        return TValores{{u"pCdUsuario"_s, 0}, {u"pCdPerfil"_s, 0}, {u"pCdModulo"_s, 0}, {u"pCdFuncao"_s, 0}};
    });
} // namespace
