/*
 * Asks where a report should go and then sends it there. Perguntar fills the options from the
 * dialog, or from a replacement function when one is set, and Executar takes those options and
 * runs the preview, the PDF export or the print. Within the dialog, every change of destination or
 * file name passes through AtualizarEstado, which derives from the widgets what is enabled. For
 * PDF and printer the whole document is laid out before anything is written or printed.
 */
#include "frame/report/uFrmOpcoesRelatorio.h"
#include "ui_uFrmOpcoesRelatorio.h"

#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTImpressaoRelatorio.h"
#include "frame/report/uTRelatorio.h"
#include "frame/report/uTStatusRelatorio.h"

#include <QPrinter>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// A function-local static, built at the first call, so it is ready even if another static object
// sets it during start-up.
TFrmOpcoesRelatorio::TPergunta& pergunta()
{
    static TFrmOpcoesRelatorio::TPergunta p;
    return p;
}
} // namespace

TFrmOpcoesRelatorio::TFrmOpcoesRelatorio(const TOpcoesRelatorio& opcoes, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FrmOpcoesRelatorio>())
{
    ui->setupUi(this);
    setWindowTitle(QString::fromUtf16(Titulo));
    ui->btnBotoes->button(QDialogButtonBox::Cancel)->setText(u"Cancelar"_s);
    ui->spnCopias->setValue(opcoes.Copias);
    ui->edtArquivo->setText(opcoes.Arquivo);
    switch (opcoes.Destino) {
    case TOpcoesRelatorio::TDestino::Visualizar:
        ui->rbVisualizar->setChecked(true);
        break;
    case TOpcoesRelatorio::TDestino::Impressora:
        ui->rbImpressora->setChecked(true);
        break;
    case TOpcoesRelatorio::TDestino::Arquivo:
        ui->rbArquivo->setChecked(true);
        break;
    }
    // Connected after the starting values are in place, so the slot doesn't run on a half-filled
    // dialog; the call at the end of the constructor sets the first state. Switching buttons emits
    // toggled twice, once for each button, which does no harm because the state is recomputed from
    // scratch.
    for (QRadioButton* r : {ui->rbVisualizar, ui->rbImpressora, ui->rbArquivo})
        connect(r, &QRadioButton::toggled, this, &TFrmOpcoesRelatorio::AtualizarEstado);
    connect(ui->edtArquivo, &QLineEdit::textChanged, this, &TFrmOpcoesRelatorio::AtualizarEstado);
    connect(ui->btnArquivo, &QToolButton::clicked, this, &TFrmOpcoesRelatorio::EscolherArquivo);
    connect(ui->btnBotoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnBotoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    AtualizarEstado();
}

// Defined here because the header only declares Ui::FrmOpcoesRelatorio, and unique_ptr needs the
// complete type to delete it.
TFrmOpcoesRelatorio::~TFrmOpcoesRelatorio() = default;

TOpcoesRelatorio TFrmOpcoesRelatorio::Opcoes() const
{
    TOpcoesRelatorio o;
    // Visualizar is also the result when no button is checked.
    o.Destino = ui->rbImpressora->isChecked() ? TOpcoesRelatorio::TDestino::Impressora
                : ui->rbArquivo->isChecked()  ? TOpcoesRelatorio::TDestino::Arquivo
                                              : TOpcoesRelatorio::TDestino::Visualizar;
    o.Copias = ui->spnCopias->value();
    o.Arquivo = ui->edtArquivo->text().trimmed();
    return o;
}

// Copies count for the printer only; a file needs its name before OK.
void TFrmOpcoesRelatorio::AtualizarEstado()
{
    const bool arquivo = ui->rbArquivo->isChecked();
    ui->edtArquivo->setEnabled(arquivo);
    ui->btnArquivo->setEnabled(arquivo);
    ui->spnCopias->setEnabled(ui->rbImpressora->isChecked());
    // The name is trimmed as in Opcoes(), so one made only of blanks keeps OK disabled instead of
    // coming out as an empty path.
    ui->btnBotoes->button(QDialogButtonBox::Ok)
        ->setEnabled(!arquivo || !ui->edtArquivo->text().trimmed().isEmpty());
}

void TFrmOpcoesRelatorio::EscolherArquivo()
{
    const QString sugestao = ui->edtArquivo->text().trimmed().isEmpty() ? TArquivoRelatorio::PastaPadrao()
                                                                        : ui->edtArquivo->text();
    const QString escolhido =
        TDialogosRelatorio::PerguntarArquivo(u"Salvar Relatório"_s, u"Arquivo PDF (*.pdf)"_s, sugestao, this);
    // A cancelled save dialog returns an empty string and the earlier name stays. Setting a new
    // one fires textChanged, which updates the OK button.
    if (!escolhido.isEmpty())
        ui->edtArquivo->setText(escolhido);
}

bool TFrmOpcoesRelatorio::Perguntar(TOpcoesRelatorio& opcoes, QWidget* pai)
{
    if (pergunta())
        return pergunta()(opcoes);
    TFrmOpcoesRelatorio dialogo(opcoes, pai);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Assigned only after OK, so a cancel keeps the caller's options.
    opcoes = dialogo.Opcoes();
    return true;
}

void TFrmOpcoesRelatorio::DefinirPergunta(TPergunta p)
{
    pergunta() = std::move(p);
}

void TFrmOpcoesRelatorio::Executar(const TRelatorio& relatorio, const QString& nome,
                                   const TOpcoesRelatorio& opcoes, QWidget* pai)
{
    if (opcoes.Destino == TOpcoesRelatorio::TDestino::Visualizar) {
        // The window lays out the first page as it is built, before it is shown: a bad
        // report fails here without a window and without a second start-up.
        TFrmVisualizarRelatorio::Visualizar(relatorio, nome, pai, u"Ruvo WMS - Visualização"_s);
        return;
    }
    std::unique_ptr<TDocumentoRelatorio> documento;
    {
        // The inner block ends the life of this status window before the print dialog opens; the
        // document is declared outside because it must outlive the block.
        TStatusRelatorio status(QString::fromUtf16(TStatusRelatorio::Processando), pai);
        auto construtor = relatorio.NovoConstrutor(relatorio.EstadoInicial());
        // Continuar returns true once the layout is finished. The number shown is the page being
        // worked on: with 2 pages ready, it is 3.
        while (!construtor->Continuar(1))
            status.Pagina(construtor->PaginasProntas() + 1);
        documento = construtor->Entregar();
        if (opcoes.Destino == TOpcoesRelatorio::TDestino::Arquivo) {
            TExportaPdf::Gravar(*documento, opcoes.Arquivo);
            return;
        }
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(u"Ruvo WMS"_s);
    impressora.setCopyCount(opcoes.Copias);
    // Needs the finished layout for its page count; a 5-page document gives the range 1 to 5.
    // Copies and range are set before the dialog so that it opens with them.
    impressora.setFromTo(1, documento->Paginas());
    if (!TDialogosRelatorio::PerguntarImpressora(impressora, pai))
        return;
    // Created only after the print dialog is accepted, and kept until printing returns.
    TStatusRelatorio status(QString::fromUtf16(TStatusRelatorio::Imprimindo), pai);
    TImpressaoRelatorio::Imprimir(*documento, impressora);
}
