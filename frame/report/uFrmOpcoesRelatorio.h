// The setup dialog of the report project's runs, captioned "Ruvo WMS - Opções": how many
// copies and where the report goes (the preview, the printer or a PDF file). Executar then
// runs the report there, behind the status window.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TRelatorio;

namespace Ui {
class FrmOpcoesRelatorio;
}

struct TOpcoesRelatorio
{
    enum class TDestino
    {
        Visualizar,
        Impressora,
        Arquivo
    };
    TDestino Destino = TDestino::Visualizar;
    int Copias = 1;
    // The PDF file when the destination is Arquivo.
    QString Arquivo;
};

class TFrmOpcoesRelatorio : public QDialog
{
    Q_OBJECT

public:
    static constexpr char16_t Titulo[] = u"Ruvo WMS - Opções";

    TFrmOpcoesRelatorio(const TOpcoesRelatorio& opcoes, QWidget* parent = nullptr);
    ~TFrmOpcoesRelatorio() override;

    TOpcoesRelatorio Opcoes() const;

    // Asks (the dialog, or what a test put in its place); false when cancelled.
    static bool Perguntar(TOpcoesRelatorio& opcoes, QWidget* pai);
    using TPergunta = std::function<bool(TOpcoesRelatorio&)>;
    // An empty function restores the dialog.
    static void DefinirPergunta(TPergunta pergunta);

    // Runs the report where the options send it: the preview ("Ruvo WMS - Visualização"),
    // the printer (its dialog with the copies chosen; the job "Ruvo WMS") or the PDF file,
    // the pages laid out and printed behind the status window. `nome` names the report.
    static void Executar(const TRelatorio& relatorio, const QString& nome, const TOpcoesRelatorio& opcoes,
                         QWidget* pai);

private:
    void AtualizarEstado();
    void EscolherArquivo();

    std::unique_ptr<Ui::FrmOpcoesRelatorio> ui;
};
