/*
 * Builds the preview window and turns its toolbar, shortcuts and clicks into calls on the preview
 * model. A change of page, zoom or groups ends in Atualizar, which redraws the current page as one
 * picture inside a label. Commands run through Protegido, which reports errors, and long ones also
 * through ComProgresso, which shows progress and holds FOcupado meanwhile. The exports differ
 * mainly in one choice: they take the finished document, or let the model write the file without
 * completing the preview's pages first.
 */
#include "frame/report/uFrmVisualizarRelatorio.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTEnviaEmail.h"
#include "frame/report/uTExportaImagem.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTExportaXlsx.h"
#include "frame/report/uTImpressaoRelatorio.h"
#include "frame/report/uTPintorRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"
#include "frame/core/uLog.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Pixels per inch at zoom 1. Atualizar draws with this figure and Clicar converts back with it, so
// the two must stay in step or clicks land on the wrong part of the page.
constexpr double TelaDpi = 96;
}

TFrmVisualizarRelatorio::TFrmVisualizarRelatorio(const TRelatorio& relatorio, const QString& nomeArquivo,
                                                 QWidget* parent)
    : QDialog(parent), FModelo(relatorio, this), FNomeArquivo(nomeArquivo)
{
    setObjectName(u"FrmVisualizarRelatorio"_s);
    setWindowTitle(u"Visualização - "_s + nomeArquivo);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(900, 700);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QToolBar(this);
    layout->addWidget(barra);

    auto acao = [&](const QString& nome, const QString& texto, auto slot) {
        QAction* a = barra->addAction(texto, this, slot);
        a->setObjectName(nome);
        return a;
    };
    acao(u"actImprimir"_s, u"Imprimir"_s, [this] { Imprimir(); });
    auto* exportar = new QToolButton(barra);
    exportar->setObjectName(u"btnExportar"_s);
    exportar->setText(u"Exportar"_s);
    exportar->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(exportar);
    menu->addAction(u"PDF"_s, this, [this] { ExportarPdf(); });
    menu->addAction(u"Planilha Excel (XLSX)"_s, this, [this] { ExportarPlanilha(); });
    menu->addAction(u"CSV"_s, this, [this] { ExportarCsv(); });
    menu->addAction(u"HTML"_s, this, [this] { ExportarHtml(); });
    menu->addAction(u"Imagem JPEG"_s, this, [this] { ExportarImagem(u"jpg"_s); });
    menu->addAction(u"Imagem PNG"_s, this, [this] { ExportarImagem(u"png"_s); });
    menu->addAction(u"E-mail (PDF)"_s, this, [this] { EnviarEmail(); });
    exportar->setMenu(menu);
    barra->addWidget(exportar);
    barra->addSeparator();
    acao(u"actPrimeira"_s, u"|<"_s, [this] {
        Protegido([this] { IrPara(0); });
    })->setShortcut(QKeySequence(Qt::Key_Home));
    acao(u"actAnterior"_s, u"<"_s, [this] {
        Protegido([this] { IrPara(FPagina - 1); });
    })->setShortcut(QKeySequence(Qt::Key_PageUp));
    FLblPaginas = new QLabel(barra);
    FLblPaginas->setObjectName(u"lblPaginas"_s);
    barra->addWidget(FLblPaginas);
    acao(u"actProxima"_s, u">"_s, [this] {
        Protegido([this] { IrPara(FPagina + 1); });
    })->setShortcut(QKeySequence(Qt::Key_PageDown));
    // Lays out what remains, with no task to follow, so that the page shown is really the last
    // one. If that fails, or a job is already running, it goes to the last page ready so far.
    acao(u"actUltima"_s, u">|"_s, [this] {
        if (!FOcupado)
            Protegido([this] { ComProgresso({}, {}); });
        IrPara(FModelo.Paginas() - 1);
    })->setShortcut(QKeySequence(Qt::Key_End));
    barra->addSeparator();
    FCboZoom = new QComboBox(barra);
    FCboZoom->setObjectName(u"cboZoom"_s);
    for (int z : {50, 75, 100, 125, 150, 200})
        FCboZoom->addItem(QString::number(z) + u" %"_s, z / 100.0);
    // Selected before the connection below, so no redraw is triggered while the page label does
    // not exist yet. Index 2 is 100 %, which matches the initial FZoom of 1.0.
    FCboZoom->setCurrentIndex(2);
    connect(FCboZoom, &QComboBox::currentIndexChanged, this,
            [this](int i) { DefinirZoom(FCboZoom->itemData(i).toDouble()); });
    barra->addWidget(FCboZoom);
    barra->addSeparator();
    acao(u"actExpandir"_s, u"Expandir Tudo"_s, [this] { ExpandirTodos(); });
    acao(u"actRecolher"_s, u"Recolher Tudo"_s, [this] { RecolherTodos(); });
    barra->addSeparator();
    acao(u"actFechar"_s, u"Fechar"_s, [this] { reject(); });

    FRolagem = new QScrollArea(this);
    FRolagem->setAlignment(Qt::AlignHCenter);
    FRolagem->setBackgroundRole(QPalette::Dark);
    FImagem = new QLabel(FRolagem);
    FImagem->setObjectName(u"lblPagina"_s);
    FImagem->installEventFilter(this);
    FRolagem->setWidget(FImagem);
    layout->addWidget(FRolagem, 1);

    // Connected before Iniciar, once the widgets exist, so that whatever the model signals during
    // the first layout already finds a window able to show it.
    connect(&FModelo, &TModeloVisualizacao::Alterado, this, &TFrmVisualizarRelatorio::Atualizar);
    connect(&FModelo, &TModeloVisualizacao::Falhou, this, &TFrmVisualizarRelatorio::MostrarErro);
    // Not guarded: a report that fails on its first page fails before the window opens.
    FModelo.Iniciar();
}

void TFrmVisualizarRelatorio::Visualizar(const TRelatorio& relatorio, const QString& nomeArquivo,
                                         QWidget* parent, const QString& tituloJanela)
{
    TFrmVisualizarRelatorio janela(relatorio, nomeArquivo, parent);
    if (!tituloJanela.isEmpty())
        janela.setWindowTitle(tituloJanela);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    TDialogosRelatorio::Exibir(janela);
}

QString TFrmVisualizarRelatorio::TextoPaginas() const
{
    // The "+" marks a count that may still grow: the third of ten ready pages reads "Página 3 de
    // 10+", and "Página 3 de 10" once the layout has ended or failed. With no page ready the
    // current number is 0, not 1.
    return u"Página "_s % QString::number(FModelo.Paginas() ? FPagina + 1 : 0) % u" de "_s %
           QString::number(FModelo.Paginas()) %
           (FModelo.Concluido() || !FModelo.Erro().isEmpty() ? QString() : u"+"_s);
}

void TFrmVisualizarRelatorio::IrPara(int pagina)
{
    // The inner max keeps the upper bound at 0 when there are no pages, since clamp needs a range
    // that is not inverted. Callers can therefore pass FPagina - 1 or FPagina + 1 without checking
    // the ends.
    FPagina = std::clamp(pagina, 0, std::max(0, FModelo.Paginas() - 1));
    Atualizar();
}

void TFrmVisualizarRelatorio::DefinirZoom(double zoom)
{
    // Held between 25 % and 400 %, which also keeps the scale above zero for the division in
    // Clicar. The zoom box is not changed when the value is set from code.
    FZoom = std::clamp(zoom, 0.25, 4.0);
    Atualizar();
}

void TFrmVisualizarRelatorio::Atualizar()
{
    // Closing groups can leave fewer pages than before: at index 7 with 3 pages left, the index
    // becomes 2. With no pages at all it becomes 0 and the old picture stays.
    if (FPagina >= FModelo.Paginas())
        FPagina = std::max(0, FModelo.Paginas() - 1);
    FLblPaginas->setText(u"  "_s % TextoPaginas() % u"  "_s);
    if (FModelo.Paginas() == 0)
        return;
    const double dpi = TelaDpi * FZoom;
    QImage img = TPintorRelatorio::Renderizar(FModelo.Documento(), FPagina, dpi);
    // Drill-down headers get a box with "+" (closed) or "-" (open) in the left margin.
    QPainter p(&img);
    p.setPen(Qt::darkGray);
    for (const TLinhaDocumento& l : FModelo.Documento().Pagina(FPagina).Linhas) {
        if (l.GrupoDrillDown < 0)
            continue;
        // In millimetres, the box runs from 5 to 1.5 mm left of the header's area and starts half
        // a millimetre below its top. Clicar accepts clicks in this strip, so moving the box means
        // adjusting its range as well.
        const QRectF r =
            TPintorRelatorio::EmPontos(QRectF(l.Area.left() - 5, l.Area.top() + 0.5, 3.5, 3.5), dpi);
        p.drawRect(r);
        // The horizontal stroke serves both signs; the vertical one below is added for a closed
        // group and turns the minus into a plus.
        p.drawLine(QPointF(r.left() + 2, r.center().y()), QPointF(r.right() - 2, r.center().y()));
        if (!l.Expandido)
            p.drawLine(QPointF(r.center().x(), r.top() + 2), QPointF(r.center().x(), r.bottom() - 2));
    }
    // The painter has to release the image before it is converted to a pixmap.
    p.end();
    FImagem->setPixmap(QPixmap::fromImage(img));
    // The scroll area does not size its widget here, so the label takes the picture's size. A
    // position in the label is then also a pixel of the picture, as Clicar assumes.
    FImagem->resize(img.size());
}

bool TFrmVisualizarRelatorio::Clicar(const QPoint& pos)
{
    if (FOcupado)
        return false;
    // The inverse of the drawing scale: at zoom 1 a pixel is 25.4 / 96 = 0.265 mm, so x = 100 lies
    // about 26.5 mm from the left edge; at zoom 2 the same pixel lies at about 13.2 mm.
    const double mmPorPonto = 25.4 / (TelaDpi * FZoom);
    QPointF mm(pos.x() * mmPorPonto, pos.y() * mmPorPonto);
    // The box in the margin counts as part of the header.
    const double esquerda = FModelo.Relatorio().Layout().Margens.left();
    // With a 10 mm margin, a click from 4 up to 10 mm is moved to 10 mm, where the header's area
    // begins. The box starts at 5 mm, which leaves 1 mm of slack.
    if (mm.x() < esquerda && mm.x() >= esquerda - 6)
        mm.setX(esquerda);
    const int grupo = FModelo.GrupoEm(FPagina, mm);
    if (grupo < 0)
        return false;
    int pagina = -1;
    if (Protegido([&] { pagina = FModelo.AlternarGrupo(grupo); }))
        IrPara(pagina >= 0 ? pagina : FPagina);
    // True even when the toggle failed: the click did hit a header, so eventFilter must not pass
    // it on.
    return true;
}

void TFrmVisualizarRelatorio::ExpandirTodos()
{
    // The busy test comes first, so a layout in progress is not disturbed. IrPara then redraws and
    // clamps the old page number to the pages there are now.
    if (!FOcupado && Protegido([this] { FModelo.ExpandirTodos(FPagina); }))
        IrPara(FPagina);
}

void TFrmVisualizarRelatorio::RecolherTodos()
{
    if (!FOcupado && Protegido([this] { FModelo.RecolherTodos(FPagina); }))
        IrPara(FPagina);
}

bool TFrmVisualizarRelatorio::Protegido(const std::function<void()>& comando)
{
    // The result lets callers skip what depends on success, such as moving to another page or
    // opening the print dialog.
    try {
        comando();
        return true;
    } catch (const Exception& e) {
        MostrarErro(e.Message());
    } catch (const std::exception& e) {
        MostrarErro(QString::fromUtf8(e.what()));
    }
    return false;
}

void TFrmVisualizarRelatorio::MostrarErro(const QString& mensagem)
{
    LogError(mensagem);
    TDialogo::Erro(mensagem, u"Erro"_s);
}

void TFrmVisualizarRelatorio::ComProgresso(const QString& texto, const std::function<void()>& tarefa,
                                           bool concluirAntes)
{
    // Window-modal: while it shows, the preview takes no clicks; FOcupado covers the rest.
    QProgressDialog progresso(this);
    progresso.setObjectName(u"dlgProgresso"_s);
    progresso.setWindowTitle(windowTitle());
    progresso.setCancelButton(nullptr);
    progresso.setWindowModality(Qt::WindowModal);
    // The bar can fill at the end of one stage and go on with another range, so it must neither
    // close nor reset by itself.
    progresso.setAutoClose(false);
    progresso.setAutoReset(false);
    progresso.setMinimumDuration(500);
    progresso.setRange(0, 1000);
    progresso.setLabelText(u"Processando página "_s + QString::number(FModelo.Paginas() + 1));
    progresso.setValue(0);
    // Set before the layout and the task start: updating a modal progress dialog processes pending
    // events, so another command could otherwise start in the middle of this one.
    FOcupado = true;
    // Runs on an exception too. It clears the flag instead of restoring it, so a nested
    // ComProgresso would release the window too early.
    const auto liberar = qScopeGuard([this] { FOcupado = false; });
    if (concluirAntes)
        FModelo.ConcluirTudo([&](int paginas) {
            progresso.setLabelText(u"Processando página "_s + QString::number(paginas + 1));
            // Progress counts in thousandths; the limits 1 and 999 keep the bar from returning to
            // its start or looking full before the layout is over.
            progresso.setValue(std::clamp(FModelo.Progresso(), 1, 999));
        });
    if (!tarefa)
        return;
    // From here the bar counts the task's own pages instead of thousandths: page 3 of 12 gives the
    // range 0 to 12 and the value 3.
    TProgressoRelatorio escuta([&](int feitas, int total) {
        progresso.setLabelText(texto.arg(feitas).arg(total));
        progresso.setRange(0, total);
        progresso.setValue(feitas);
    });
    tarefa();
}

bool TFrmVisualizarRelatorio::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == FImagem && evento->type() == QEvent::MouseButtonPress) {
        // Clicar shows its own errors: nothing escapes into the event loop.
        auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() == Qt::LeftButton && Clicar(m->position().toPoint()))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

QString TFrmVisualizarRelatorio::Sugestao(const QString& extensao) const
{
    return TArquivoRelatorio::PastaPadrao() + TArquivoRelatorio::NomeDeArquivo(FNomeArquivo) + extensao;
}

bool TFrmVisualizarRelatorio::Exportar(
    const QString& titulo, const QString& filtro, const QString& extensao,
    const std::function<void(const TDocumentoRelatorio&, const QString&)>& gravar)
{
    // The document is fetched when the task runs, not when the lambda is made, so it is read after
    // the remaining pages have been laid out.
    return ExportarArquivo(
        titulo, filtro, extensao, [&](const QString& arquivo) { gravar(FModelo.Documento(), arquivo); },
        true);
}

bool TFrmVisualizarRelatorio::ExportarArquivo(const QString& titulo, const QString& filtro,
                                              const QString& extensao,
                                              const std::function<void(const QString&)>& gravar,
                                              bool concluirAntes)
{
    if (FOcupado)
        return false;
    // Asked before any work starts, so cancelling, which gives an empty name, costs no layout.
    const QString arquivo = TDialogosRelatorio::PerguntarArquivo(titulo, filtro, Sugestao(extensao), this);
    if (arquivo.isEmpty())
        return false;
    return Protegido([&] {
        ComProgresso(
            u"Exportando página %1 de %2"_s, [&] { gravar(arquivo); }, concluirAntes);
    });
}

bool TFrmVisualizarRelatorio::ExportarPdf()
{
    return Exportar(u"Exportar para PDF"_s, u"Arquivo PDF (*.pdf)"_s, u".Pdf"_s, &TExportaPdf::Gravar);
}

bool TFrmVisualizarRelatorio::ExportarPlanilha()
{
    // The preview already holds every page: the library is kept from holding every cell again.
    return Exportar(u"Exportar para Planilha"_s, u"Planilha Excel (*.xlsx)"_s, u".xlsx"_s,
                    [](const TDocumentoRelatorio& d, const QString& a) { TExportaXlsx::Gravar(d, a, true); });
}

bool TFrmVisualizarRelatorio::ExportarCsv()
{
    // Written as the report is laid out: the preview does not hold every page first.
    return ExportarArquivo(
        u"Exportar para CSV"_s, u"Arquivo CSV (*.csv)"_s, u".csv"_s,
        [this](const QString& a) { FModelo.ExportarCsv(a); }, false);
}

bool TFrmVisualizarRelatorio::ExportarHtml()
{
    return ExportarArquivo(
        u"Exportar para HTML"_s, u"Página HTML (*.html)"_s, u".html"_s,
        [this](const QString& a) { FModelo.ExportarHtml(a); }, false);
}

bool TFrmVisualizarRelatorio::ExportarImagem(const QString& extensao)
{
    // The extension comes without its dot: "png" gives the filter "Imagem (*.png)" and the suffix
    // ".png".
    return Exportar(u"Exportar para Imagem"_s, QString(u"Imagem (*."_s % extensao % u')'), u'.' + extensao,
                    [](const TDocumentoRelatorio& d, const QString& a) { TExportaImagem::Gravar(d, a); });
}

bool TFrmVisualizarRelatorio::EnviarEmail()
{
    if (FOcupado)
        return false;
    TMensagemEmail mensagem;
    mensagem.Assunto = FNomeArquivo;
    mensagem.NomeAnexo = TArquivoRelatorio::NomeDeArquivo(FNomeArquivo) + u".Pdf"_s;
    TConfigEmail config = TConfigEmail::Ler();
    if (!TDialogosRelatorio::PerguntarEmail(mensagem, config, this))
        return false;
    // One guard covers both steps, so a PDF that fails stops the sending. The message is sent
    // after ComProgresso has returned, when its dialog is gone and FOcupado is clear.
    return Protegido([&] {
        ComProgresso(u"Exportando página %1 de %2"_s,
                     [&] { mensagem.Anexo = TExportaPdf::EmMemoria(FModelo.Documento()); });
        TEnviaEmail::Enviar(config, mensagem);
    });
}

bool TFrmVisualizarRelatorio::Imprimir()
{
    if (FOcupado)
        return false;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(FNomeArquivo);
    // The whole report first: the print dialog offers its page range.
    if (!Protegido([this] { ComProgresso({}, {}); }))
        return false;
    // Needs the final page count, hence the full layout above: a report of 12 pages offers the
    // range 1 to 12.
    impressora.setFromTo(1, FModelo.Paginas());
    if (!TDialogosRelatorio::PerguntarImpressora(impressora, this))
        return false;
    return Protegido([&] {
        ComProgresso(u"Imprimindo página %1 de %2"_s,
                     [&] { TImpressaoRelatorio::Imprimir(FModelo.Documento(), impressora); });
    });
}
