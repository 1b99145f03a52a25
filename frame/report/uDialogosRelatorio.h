// The questions the report preview asks the user (printer, file, e-mail) and the way a
// preview is shown. Each goes through a replaceable function so that tests never wait on
// a modal dialog.
#pragma once

#include "frame/report/uTEnviaEmail.h"

#include <QString>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

class TDialogosRelatorio
{
public:
    using TPerguntaImpressora = std::function<bool(QPrinter&)>;
    using TPerguntaArquivo =
        std::function<QString(const QString& titulo, const QString& filtro, const QString& sugestao)>;
    using TPerguntaEmail = std::function<bool(TMensagemEmail&, TConfigEmail&)>;
    using TExibicao = std::function<void(QDialog&)>;

    // The print dialog; false when cancelled.
    static bool PerguntarImpressora(QPrinter& impressora, QWidget* pai);
    // A save dialog; empty when cancelled.
    static QString PerguntarArquivo(const QString& titulo, const QString& filtro, const QString& sugestao,
                                    QWidget* pai);
    // The e-mail export dialog (recipients, subject, server settings); false when cancelled.
    static bool PerguntarEmail(TMensagemEmail& mensagem, TConfigEmail& config, QWidget* pai);
    // Shows a preview window modally.
    static void Exibir(QDialog& janela);

    // Empty functions restore the real dialogs.
    static void DefinirImpressora(TPerguntaImpressora f);
    static void DefinirArquivo(TPerguntaArquivo f);
    static void DefinirEmail(TPerguntaEmail f);
    static void DefinirExibicao(TExibicao f);
};
