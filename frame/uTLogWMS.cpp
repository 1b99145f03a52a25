#include "frame/uTLogWMS.h"

#include "frame/uDmPrincipal.h"
#include "frame/uFuncoes.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
struct TNomesCache
{
    QString Aplicativo;
    QString Computador;
};

const TNomesCache& nomes()
{
    static const TNomesCache cache{QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                                   NomeDoComputador()};
    return cache;
}
} // namespace

void TLogWMS::RegistrarLog(const QString& Descricao, const QString& DadosAdicionais, int UsuarioID)
{
    try {
        if (!dmPrincipal || !dmPrincipal->Conectado())
            return;
        const QString agora = dmPrincipal->cntPrincipal.Dialeto().Agora();
        TdmPrincipal::ExecuteSql(
            u"insert into tbLogWMSEntrada (data_hora, descricao, dados_adicionais, nome_aplicativo, "
            "nome_computador, usuario_id) values ("_s +
                agora +
                u", :descricao, :dados_adicionais, :nome_aplicativo, :nome_computador, :usuario_id)"_s,
            {Descricao, DadosAdicionais, nomes().Aplicativo, nomes().Computador, UsuarioID});
    } catch (...) {
        // The event log is a trace only: it never interrupts the operation it describes.
    }
}

void TLogWMS::RegistrarLogInicioMetodo(const QString& Descricao, const QString& DadosAdicionais,
                                       int UsuarioID)
{
    RegistrarLog(u"Inicio - "_s + Descricao, DadosAdicionais, UsuarioID);
}

void TLogWMS::RegistrarLogFimMetodo(const QString& Descricao, const QString& DadosAdicionais, int UsuarioID)
{
    RegistrarLog(u"Fim - "_s + Descricao, DadosAdicionais, UsuarioID);
}

void TLogWMS::RegistrarLogExcecao(const QString& Descricao, const QString& DadosAdicionais, int UsuarioID)
{
    RegistrarLog(u"Exception - "_s + Descricao, DadosAdicionais, UsuarioID);
}

void TLogWMS::RemoverLogsComMaisDe2Meses()
{
    try {
        if (!dmPrincipal || !dmPrincipal->Conectado())
            return;
        const TDialetoSql& d = dmPrincipal->cntPrincipal.Dialeto();
        TdmPrincipal::ExecuteSql(u"delete from tbLogWMSEntrada where data_hora < "_s +
                                 d.SomarMeses(d.Agora(), u"-2"_s));
    } catch (...) {
    }
}
