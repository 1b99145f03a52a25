/*
 * Reads and writes the workstation's printer model, port and log level in an ini file. Each call
 * opens its own TIniFile on FArquivo, so no setting is cached between calls. Failed writes end in
 * FalhaAoGravar, which raises.
 */
#include "frame/uTConfiguracaoEstacao.h"

#include "frame/core/uIniFile.h"
#include "frame/core/uPastas.h"

using namespace Qt::StringLiterals;

namespace {
const QString SecaoEstacao = u"ESTACAO"_s;
const QString SecaoLog = u"LOG"_s;
} // namespace

TConfiguracaoEstacao::TConfiguracaoEstacao(QString pArquivo) : FArquivo(std::move(pArquivo)) {}

QString TConfiguracaoEstacao::ArquivoPadrao()
{
    return PastaDoPrograma() + u"RuvoWMS.ini"_s;
}

TImpressoraModelo TConfiguracaoEstacao::Impressora() const
{
    const TIniFile ini(FArquivo);
    // A missing key reads as "0", the DataMax model. Surrounding blanks are dropped, so " 2 "
    // still selects ZPL2.
    const QString texto = ini.ReadString(SecaoEstacao, u"Impressora"_s, u"0"_s).trimmed();
    bool ok = false;
    const int modelo = texto.toInt(&ok);
    // The range check comes before the cast, so text such as "abc" or "7" falls back to DataMax
    // with a warning.
    if (!ok || modelo < imDataMax || modelo > imZebraZPL2) {
        LogWarnFmt(u"Impressora \"%s\" desconhecida em %s; usado o modelo DataMax."_s, {texto, FArquivo});
        return imDataMax;
    }
    return static_cast<TImpressoraModelo>(modelo);
}

QString TConfiguracaoEstacao::Porta() const
{
    const TIniFile ini(FArquivo);
    return ini.ReadString(SecaoEstacao, u"Porta"_s, u"LPT1"_s);
}

std::unique_ptr<TImpressora> TConfiguracaoEstacao::CriarImpressora() const
{
    return std::make_unique<TImpressora>(Impressora(), Porta());
}

void TConfiguracaoEstacao::GravarImpressora(TImpressoraModelo pModelo, const QString& pPorta)
{
    TIniFile ini(FArquivo);
    // If the model cannot be written, the port is not tried.
    if (!ini.WriteInteger(SecaoEstacao, u"Impressora"_s, static_cast<int>(pModelo)) ||
        !ini.WriteString(SecaoEstacao, u"Porta"_s, pPorta))
        FalhaAoGravar();
}

QString TConfiguracaoEstacao::NivelDeLog() const
{
    const TIniFile ini(FArquivo);
    return ini.ReadString(SecaoLog, u"Level"_s, u"INFO"_s);
}

void TConfiguracaoEstacao::GravarNivelDeLog(const QString& pNivel)
{
    TIniFile ini(FArquivo);
    if (!ini.WriteString(SecaoLog, u"Level"_s, pNivel))
        FalhaAoGravar();
}

QStringList TConfiguracaoEstacao::NiveisDeLog()
{
    return {u"DEBUG"_s, u"INFO"_s, u"WARN"_s, u"ERROR"_s};
}

int TConfiguracaoEstacao::IndiceDoNivel(const QString& pNivel)
{
    // Only the argument is upper-cased, so the list must stay in capitals: "warn" gives 2, an
    // unknown level -1.
    return static_cast<int>(NiveisDeLog().indexOf(pNivel.toUpper()));
}

QStringList TConfiguracaoEstacao::NomesDosModelos()
{
    // Positions must follow the TImpressoraModelo ordinals.
    return {u"DataMax"_s, u"Zebra - EPL2"_s, u"Zebra - ZPL2"_s};
}

void TConfiguracaoEstacao::FalhaAoGravar() const
{
    LogException(u"Falha ao gravar as configurações da estação!\rVerifique o arquivo "_s + FArquivo + u'.');
}
