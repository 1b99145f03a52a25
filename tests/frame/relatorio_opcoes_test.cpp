// The setup dialog of the report project's runs and the status window of a run: the copies
// and the destination chosen, the report sent there, the status captions while it works.
#include "relatorio_demo.h"

#include "frame/core/uPastas.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmOpcoesRelatorio.h"
#include "frame/report/uImprimirRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"
#include "frame/report/uTStatusRelatorio.h"
#include "support/uJanelaTeste.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace wmstest;

namespace {

const QString Projeto = QStringLiteral(WMS_PROJETO_RELATORIOS);
const TParametrosProjeto Parametros{u"Gestor"_s, u"3.0.29.11"_s, u"7 - Maria"_s};

// Rows for the "Enderecamento" report of the project: enough for two pages.
TFonteVetor Enderecos()
{
    // Values are placed by position, so the rows added below must follow this column order.
    TFonteVetor f({u"Endereco"_s, u"nmEndereco"_s, u"nmEnderecoSetor"_s, u"cdProduto"_s, u"nmProduto"_s,
                   u"estoque"_s, u"Status"_s},
                  {});
    // i runs from 0 to 119, so the last row is "Produto 119", which the file test looks for to
    // know that the report was written to its end.
    for (int i = 0; i < 120; ++i)
        f.Adicionar({QString::number(10000 + i), QString::number(i), u"Setor A"_s, i,
                     QString(u"Produto "_s + QString::number(i)), i % 7, u"Livre"_s});
    return f;
}

// What the status window of the run showed, read each time the writers report a page.
struct TStatusVisto
{
    QStringList Titulos;
    QStringList Linhas;
};

} // namespace

TEST(RelatorioOpcoes, SetupDialogOffersCopiesAndTheThreeDestinations)
{
    TOpcoesRelatorio inicial;
    inicial.Destino = TOpcoesRelatorio::TDestino::Impressora;
    TFrmOpcoesRelatorio dialogo(inicial);
    EXPECT_EQ(dialogo.windowTitle(), u"Ruvo WMS - Opções"_s);
    EXPECT_TRUE(Controle<QRadioButton>(&dialogo, u"rbImpressora"_s)->isChecked());
    auto* copias = Controle<QSpinBox>(&dialogo, u"spnCopias"_s);
    EXPECT_TRUE(copias->isEnabled()) << "copies go to the printer";
    copias->setValue(3);
    EXPECT_EQ(dialogo.Opcoes().Copias, 3);

    // A file needs its name before OK; "..." asks for it.
    QPushButton* ok = Controle<QDialogButtonBox>(&dialogo, u"btnBotoes"_s)->button(QDialogButtonBox::Ok);
    Clicar(&dialogo, u"rbArquivo"_s);
    EXPECT_FALSE(copias->isEnabled());
    EXPECT_FALSE(ok->isEnabled());
    // The hook answers in place of a file chooser, which would wait for a user. The path is just
    // text here, as this test runs no report.
    TDialogosRelatorio::DefinirArquivo([](const QString&, const QString& filtro, const QString&) {
        EXPECT_TRUE(filtro.contains(u"*.pdf"_s));
        return u"/tmp/relatorio.pdf"_s;
    });
    // The hook is kept statically and would outlive this test, so the guard clears it however the
    // test ends.
    const auto restaurar = qScopeGuard([] { TDialogosRelatorio::DefinirArquivo({}); });
    Clicar(&dialogo, u"btnArquivo"_s);
    EXPECT_TRUE(ok->isEnabled());
    const TOpcoesRelatorio o = dialogo.Opcoes();
    EXPECT_EQ(o.Destino, TOpcoesRelatorio::TDestino::Arquivo);
    EXPECT_EQ(o.Arquivo, u"/tmp/relatorio.pdf"_s);

    Clicar(&dialogo, u"rbVisualizar"_s);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialogo.Opcoes().Destino, TOpcoesRelatorio::TDestino::Visualizar);
}

// Cancelled, nothing runs; the caller's wish is where the dialog starts.
TEST(RelatorioOpcoes, CancelledSetupRunsNothing)
{
    const TFonteVetor dados = Enderecos();
    int exibidas = 0;
    TDialogosRelatorio::DefinirExibicao([&](QDialog&) { ++exibidas; });
    // Starts with a value other than the expected one, so the check below also fails when the
    // question is never asked.
    TOpcoesRelatorio::TDestino proposto = TOpcoesRelatorio::TDestino::Arquivo;
    TFrmOpcoesRelatorio::DefinirPergunta([&](TOpcoesRelatorio& o) {
        proposto = o.Destino;
        return false;
    });
    // Both hooks capture locals by reference. The guard is declared after those locals and so is
    // destroyed before them, leaving no hook that points at dead variables. The question is then
    // set to answer true, which accepts the options as proposed, so later runs don't wait for a
    // dialog.
    const auto restaurar = qScopeGuard([] {
        TDialogosRelatorio::DefinirExibicao({});
        TFrmOpcoesRelatorio::DefinirPergunta([](TOpcoesRelatorio&) { return true; });
    });
    ImprimirRelatorio(u"Enderecamento"_s, true, false, {}, {{u"dscEnderecamento"_s, &dados}}, Parametros,
                      nullptr, Projeto);
    EXPECT_EQ(proposto, TOpcoesRelatorio::TDestino::Visualizar);
    EXPECT_EQ(exibidas, 0);
}

// A file: the PDF written where the dialog says; the printer: its dialog with the copies
// chosen and the job "Ruvo WMS", the pages printed under "Ruvo WMS - Status".
TEST(RelatorioOpcoes, ReportGoesToTheFileOrThePrinterChosen)
{
    const TFonteVetor dados = Enderecos();
    // The status window becomes a child of this widget, which lets the listener below find it by
    // name.
    QWidget pai;
    const QString pdf = QDir(PastaDoPrograma()).filePath(u"opcoes.pdf"_s);
    const QString impresso = QDir(PastaDoPrograma()).filePath(u"impresso.pdf"_s);
    // Files left from an earlier run would let the existence check pass without a new print.
    QFile::remove(pdf);
    QFile::remove(impresso);

    TOpcoesRelatorio escolha;
    // escolha is captured by reference, so each run gets the choice set just before it.
    TFrmOpcoesRelatorio::DefinirPergunta([&](TOpcoesRelatorio& o) {
        o = escolha;
        return true;
    });
    int copias = 0;
    QString trabalho;
    // The hook gets the printer after the copies and the job name were set, so it can read them.
    // It then turns the output to a PDF file, so no paper is printed.
    TDialogosRelatorio::DefinirImpressora([&](QPrinter& p) {
        copias = p.copyCount();
        trabalho = p.docName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impresso);
        return true;
    });
    const auto restaurar = qScopeGuard([] {
        TDialogosRelatorio::DefinirImpressora({});
        TFrmOpcoesRelatorio::DefinirPergunta([](TOpcoesRelatorio&) { return true; });
    });
    TStatusVisto visto;
    // Outermost listener: told after the status window has taken the page.
    TProgressoRelatorio escuta([&](int, int) {
        if (const auto* status = pai.findChild<QProgressDialog*>(u"dlgStatusRelatorio"_s)) {
            visto.Titulos << status->windowTitle();
            visto.Linhas << status->labelText();
        }
    });

    escolha.Destino = TOpcoesRelatorio::TDestino::Arquivo;
    escolha.Arquivo = pdf;
    // No path is passed; the file name comes from the dialog's answer.
    ImprimirRelatorio(u"Enderecamento"_s, false, false, {}, {{u"dscEnderecamento"_s, &dados}}, Parametros,
                      &pai, Projeto);
    EXPECT_GE(PaginasDoPdf(pdf), 2);
    EXPECT_TRUE(TextoDoPdf(pdf).contains(u"Produto 119"_s));
    ASSERT_FALSE(visto.Linhas.isEmpty());
    EXPECT_EQ(visto.Titulos.first(), u"Ruvo WMS - Status"_s);
    // The first progress call comes when page 1 is done, so the caption shows 1 + 1 = 2. This
    // needs a report of at least two pages.
    EXPECT_EQ(visto.Linhas.first(), u"Processando página 2"_s) << "the page after the one written";

    // Emptied so that first() below belongs to the printer run and not to the file run.
    visto = {};
    escolha.Destino = TOpcoesRelatorio::TDestino::Impressora;
    escolha.Copias = 3;
    // The caller asks for a preview here, but the printer chosen in the dialog wins.
    ImprimirRelatorio(u"Enderecamento"_s, true, false, {}, {{u"dscEnderecamento"_s, &dados}}, Parametros,
                      &pai, Projeto);
    EXPECT_EQ(copias, 3);
    EXPECT_EQ(trabalho, u"Ruvo WMS"_s);
    EXPECT_TRUE(QFile::exists(impresso));
    ASSERT_FALSE(visto.Linhas.isEmpty());
    EXPECT_EQ(visto.Titulos.first(), u"Ruvo WMS - Status"_s);
    EXPECT_TRUE(visto.Linhas.first().startsWith(u"Imprimindo página "_s))
        << visto.Linhas.first().toStdString();
}

TEST(RelatorioOpcoes, StatusLineNamesThePageAtHand)
{
    QWidget pai;
    TStatusRelatorio status(QString::fromUtf16(TStatusRelatorio::Imprimindo), &pai);
    EXPECT_EQ(status.Janela().windowTitle(), u"Ruvo WMS - Status"_s);
    EXPECT_EQ(status.Texto(), u"Imprimindo página 1"_s);
    // Progress is sent through a static call, and the status window hears it because it listens
    // from its construction on. With 4 pages of 10 done, the line shows 4 + 1 = 5.
    TProgressoRelatorio::Avancar(4, 10);
    EXPECT_EQ(status.Texto(), u"Imprimindo página 5"_s);
    // Here 10 + 1 would give 11, so the number is held at the total of 10.
    TProgressoRelatorio::Avancar(10, 10);
    EXPECT_EQ(status.Texto(), u"Imprimindo página 10"_s) << "never past the last page";
}
