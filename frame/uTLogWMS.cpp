/*
 * Sends event rows to the database through the main data module, and does nothing when that module
 * is absent or not connected. The start, end and exception variants differ only in the label they
 * put before the description, then take the same guarded path as a plain entry. The program and
 * computer names stored with each row are worked out once and kept for the rest of the run.
 */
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
    // Built on the first call, which the language makes thread-safe; QCoreApplication must exist
    // by then, as applicationFilePath depends on it.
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
        TdmPrincipal::InserirLogWMS(Descricao, DadosAdicionais, nomes().Aplicativo, nomes().Computador,
                                    UsuarioID);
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
        TdmPrincipal::RemoverLogWMSAntigo();
    } catch (...) {
    }
}
