// The workstation file "RuvoWMS.ini" in the program folder: the label printer
// ([ESTACAO] Impressora, the language's ordinal, and Porta) and the log level
// ([LOG] Level). Read anew at each call; writing keeps the file's other lines.
#pragma once

#include "frame/uTImpressora.h"
#include "frame/uTPadrao.h"

#include <QString>
#include <QStringList>

#include <memory>

class TConfiguracaoEstacao : public TPadrao
{
public:
    // The file in the program folder.
    explicit TConfiguracaoEstacao(QString pArquivo = ArquivoPadrao());

    static QString ArquivoPadrao();
    const QString& Arquivo() const { return FArquivo; }

    // Model 0 when the file or the key is missing or holds no known model (logged).
    TImpressoraModelo Impressora() const;
    // "LPT1" when the file or the key is missing.
    QString Porta() const;
    // A printer object with the file's model and port; never none, so the settings window
    // can always repair an unreadable file.
    std::unique_ptr<TImpressora> CriarImpressora() const;
    // Writes both keys; raises when the file cannot be written.
    void GravarImpressora(TImpressoraModelo pModelo, const QString& pPorta);

    // The level as written ("INFO" when missing), untouched.
    QString NivelDeLog() const;
    // Writes the level; raises when the file cannot be written.
    void GravarNivelDeLog(const QString& pNivel);
    // "DEBUG", "INFO", "WARN", "ERROR".
    static QStringList NiveisDeLog();
    // The position of the level in NiveisDeLog (case ignored), -1 when it is none of them.
    static int IndiceDoNivel(const QString& pNivel);

    // Captions of the models by ordinal: "DataMax", "Zebra - EPL2", "Zebra - ZPL2".
    static QStringList NomesDosModelos();

private:
    [[noreturn]] void FalhaAoGravar() const;

    QString FArquivo;
};
