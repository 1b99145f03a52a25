/*
 * Builds the page that printed reports start from, binds the rows to it and sends it to the
 * preview or to a PDF. The constructor puts LayoutBase() into FRelatorio and fills the variables
 * that the footer prints. Rows arrive through a DefinirDados overload, and FFonteExterna remembers
 * whether they went into CdsRelBase or came as a separate source. Button1Click and ExportarPdf
 * both call LigarDados just before output, so a descendant may change layout and rows until then.
 * The logged user's name is shared by the whole process and must be set before a container is
 * created.
 */
#include "frame/uFrmRelBase.h"
#include "ui_uFrmRelBase.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTExportaPdf.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/report/uTFonteModelo.h"
#include "frame/uAplicacao.h"
#include "frame/uFrmSobre.h"
#include "frame/uFuncoes.h"
#include "frame/uLoggerSingleton.h"

#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
// Read in each constructor, so a new login shows in containers created afterwards, not in those
// that already exist.
QString gUsuarioLogado;

// Makes a text literal for a report expression. Quotes inside are doubled so that they do not end
// the literal early: D'Ávila becomes 'D''Ávila'.
QString Citado(const QString& texto)
{
    return u'\'' % QString(texto).replace(u"'"_s, u"''"_s) % u'\'';
}
} // namespace

TFrmRelBase::TFrmRelBase(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::FrmRelBase>()), FRelatorio(LayoutBase()),
      FCdsRelBase(new TClientDataSet(this))
{
    FCdsRelBase->setObjectName(u"CdsRelBase"_s);
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    // The header label follows the caption that each descendant gives.
    ui->lblCabecalho->setText(windowTitle());
    connect(this, &QWidget::windowTitleChanged, ui->lblCabecalho, &QLabel::setText);
    // Exceptions must not escape into Qt's event loop, so a click logs and shows them here; code
    // that calls Button1Click directly receives them itself. The call is virtual, so a
    // descendant's version runs.
    connect(ui->Button1, &QPushButton::clicked, this, [this] {
        try {
            Button1Click();
        } catch (const Exception& e) {
            LogError(e.Message());
            TDialogo::Erro(e.Message(), u"Erro"_s);
        } catch (const std::exception& e) {
            LogError(QString::fromUtf8(e.what()));
            TDialogo::Erro(QString::fromUtf8(e.what()), u"Erro"_s);
        }
    });
    connect(ui->Button2, &QPushButton::clicked, this, &QDialog::close);

    // The names must match the fields [vModulo], [vVersao] and [vUsuario] that LayoutBase writes
    // in the footer.
    DefinirVariavel(u"vModulo"_s, Citado(TituloDaAplicacao()));
    DefinirVariavel(u"vVersao"_s, Citado(Versao()));
    DefinirVariavel(u"vUsuario"_s, Citado(gUsuarioLogado));
}

TFrmRelBase::~TFrmRelBase() = default;

void TFrmRelBase::DefinirUsuarioLogado(const QString& nome)
{
    gUsuarioLogado = nome;
}

QString TFrmRelBase::UsuarioLogado()
{
    return gUsuarioLogado;
}

void TFrmRelBase::DefinirDados(const TDataPacket& pacote)
{
    // Clearing the flag returns to CdsRelBase after another source was in use; LigarDados then
    // replaces that source at the next output.
    FCdsRelBase->SetData(pacote);
    FFonteExterna = false;
}

void TFrmRelBase::DefinirDados(const QAbstractItemModel* dataset)
{
    if (const auto* cds = qobject_cast<const TClientDataSet*>(dataset))
        DefinirDados(std::make_unique<TFonteDataSet>(cds));
    else
        DefinirDados(std::make_unique<TFonteModelo>(dataset));
}

void TFrmRelBase::DefinirDados(std::unique_ptr<TFonteDados> dados)
{
    // The report receives a bare pointer while FFonte owns the source, so both must change
    // together or the report would point at a destroyed object.
    FFonte = std::move(dados);
    FFonteExterna = true;
    FRelatorio.DefinirFonte(u"principal"_s, FFonte.get());
}

void TFrmRelBase::LigarDados()
{
    TLayoutRelatorio& l = FRelatorio.Layout();
    // Refitted at each output because a descendant may have changed the band height or the
    // orientation since LayoutBase sized the rectangle.
    if (TElemento* zebra = l.Dados.Elemento(u"memZebra"_s))
        zebra->Area = QRectF(0, 0, l.LarguraUtil(), l.Dados.Altura);
    if (FFonteExterna)
        return;
    FFonte = std::make_unique<TFonteDataSet>(FCdsRelBase);
    FRelatorio.DefinirFonte(u"principal"_s, FFonte.get());
}

void TFrmRelBase::DefinirVariavel(const QString& nome, const QVariant& expressao)
{
    FRelatorio.DefinirVariavel(nome, expressao);
}

void TFrmRelBase::DefinirTitulo(const QString& titulo)
{
    // The title lives in two places, the printed element and the layout's own title. A layout
    // without memTitulo just skips the first.
    if (TElemento* e = FRelatorio.Layout().CabecalhoPagina.Elemento(u"memTitulo"_s))
        e->Texto = titulo;
    FRelatorio.Layout().Titulo = titulo;
}

QString TFrmRelBase::ArquivoPdf() const
{
    // No separator is added here, so PastaPadrao() has to end with one. Containers with the same
    // caption share the same file.
    return TArquivoRelatorio::PastaPadrao() + TArquivoRelatorio::NomeDeArquivo(windowTitle()) + u".Pdf"_s;
}

QString TFrmRelBase::ExportarPdf(const QString& arquivo)
{
    const QString destino = arquivo.isEmpty() ? ArquivoPdf() : arquivo;
    LigarDados();
    FRelatorio.ExportarPdf(destino);
    return destino;
}

void TFrmRelBase::Button1Click()
{
    // A name that a descendant gave is kept. Once filled from the caption it stays, even if the
    // caption changes later.
    if (FRelatorio.Layout().Nome.isEmpty())
        FRelatorio.Layout().Nome = windowTitle();
    LigarDados();
    TFrmVisualizarRelatorio::Visualizar(FRelatorio, windowTitle(), this);
}

void TFrmRelBase::keyPressEvent(QKeyEvent* evento)
{
    // Enter moves to the next control; Esc closes (QDialog's own handling).
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
        evento->modifiers() == Qt::NoModifier) {
        focusNextChild();
        // Returning here keeps the key from QDialog, which would click the default button.
        return;
    }
    QDialog::keyPressEvent(evento);
}

TLayoutRelatorio TFrmRelBase::LayoutBase(bool paisagem)
{
    TLayoutRelatorio l;
    // Orientation must be set before LarguraUtil() is read, because the positions below derive
    // from that width: 190 mm on portrait A4 with 10 mm margins.
    l.Paisagem = paisagem;
    l.Titulo = u"Nome do Relatório"_s;
    const double largura = l.LarguraUtil();

    TBanda& cab = l.CabecalhoPagina;
    cab.Nome = u"PageHeader1"_s;
    cab.Altura = 18;
    // Logo at the top right (26 x 10 mm); brand line and title keep clear of it.
    constexpr double larguraLogo = 26;
    // With 190 mm the brand line is 162 wide and the logo starts at 164, which leaves 2 mm between
    // them.
    TElemento& marca = cab.Texto(u"memMarca"_s, QRectF(0, 0, largura - larguraLogo - 2, 5),
                                 u"Zafo WMS - Sistema de Gerenciamento de Armazém"_s);
    marca.Estilo.TamanhoFonte = 7;
    marca.Estilo.CorTexto = QColor(128, 128, 128);
    TElemento logo;
    logo.Tipo = TTipoElemento::Imagem;
    logo.Nome = u"imgLogo"_s;
    logo.Area = QRectF(largura - larguraLogo, 0, larguraLogo, 10);
    logo.Imagem = u"logotipo"_s;
    cab.Elementos.append(logo);
    l.Imagens.insert(logo.Imagem, Logotipo());
    // Equal margins of 28 mm centre the title on the page instead of on the space beside the logo:
    // 190 - 56 leaves 134 mm.
    TElemento& titulo =
        cab.Texto(u"memTitulo"_s, QRectF(larguraLogo + 2, 6, largura - 2 * (larguraLogo + 2), 8),
                  u"Nome do Relatório"_s);
    titulo.Estilo.TamanhoFonte = 13;
    titulo.Estilo.Negrito = true;
    titulo.Estilo.Alinhamento = TAlinhamento::Centro;
    TElemento linha;
    linha.Tipo = TTipoElemento::Linha;
    linha.Area = QRectF(0, 16, largura, 0);
    cab.Elementos.append(linha);

    l.CabecalhoColunas.Nome = u"Header1"_s;
    l.Dados.Nome = u"MasterData1"_s;
    l.Dados.Altura = 5;
    // Silver on odd lines when a descendant makes it visible; kept first so that the
    // band's texts print over it.
    TElemento zebra;
    zebra.Tipo = TTipoElemento::Retangulo;
    zebra.Nome = u"memZebra"_s;
    zebra.Area = QRectF(0, 0, largura, l.Dados.Altura);
    zebra.Estilo.CorFundo = QColor(192, 192, 192);
    zebra.Visivel = false;
    zebra.Condicao = [](int linha) { return linha % 2 == 1; };
    l.Dados.Elementos.append(zebra);

    TBanda& rod = l.RodapePagina;
    rod.Nome = u"PageFooter1"_s;
    rod.Altura = 10;
    linha.Area = QRectF(0, 1, largura, 0);
    rod.Elementos.append(linha);
    // With 190 mm, q is 47.5. The second footer row then holds the module from 0 to 66.5, the
    // version from there to 114 and the user from 114 to the right edge.
    const double q = largura / 4;
    auto pequeno = [](TElemento& e, TAlinhamento a = TAlinhamento::Esquerda) {
        e.Estilo.TamanhoFonte = 7;
        e.Estilo.Alinhamento = a;
    };
    pequeno(rod.Texto(u"memData"_s, QRectF(0, 2, q * 2, 4), u"Data: [DATE] [Time]"_s));
    pequeno(rod.Texto(u"memPagina"_s, QRectF(largura - 30, 2, 30, 4), u"Pág: [Page#]"_s),
            TAlinhamento::Direita);
    pequeno(rod.Texto(u"memModulo"_s, QRectF(0, 6, q * 1.4, 4), u"Módulo: [vModulo]"_s));
    pequeno(rod.Texto(u"memVersao"_s, QRectF(q * 1.4, 6, q, 4), u"Versão: [vVersao]"_s));
    pequeno(rod.Texto(u"memUsuario"_s, QRectF(q * 2.4, 6, largura - q * 2.4, 4), u"Usuário: [vUsuario]"_s),
            TAlinhamento::Direita);
    // Declared empty so that the footer's names exist in the layout; the constructor supplies the
    // values.
    l.Variaveis.insert(u"vModulo"_s, QString());
    l.Variaveis.insert(u"vVersao"_s, QString());
    l.Variaveis.insert(u"vUsuario"_s, QString());
    return l;
}

QImage TFrmRelBase::Logotipo()
{
    // The about box draws the logo in white for its coloured panel; here the same drawing
    // takes a dark grey, keeping its shades (alpha).
    static const QImage logo = [] {
        // Drawn at 520 x 200 pixels, the same 2.6 to 1 shape as the 26 x 10 mm header area, so it
        // prints undistorted.
        QImage img = TfrmSobre::Logotipo(200).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        // SourceIn takes the colour from the fill and the alpha from the drawing, so transparent
        // pixels stay transparent and the faint box fill stays faint.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), QColor(64, 64, 64));
        return img;
    }();
    return logo;
}

void TFrmRelBase::Zebra(TContextoLinha& linha)
{
    linha.CorFundo = linha.Linha() % 2 == 0 ? QColor(235, 235, 235) : QColor(Qt::white);
}

void TFrmRelBase::ColorirVencimento(TEstilo& estilo, const QDateTime& vencimento, const QDateTime& agora)
{
    estilo.Negrito = true;
    estilo.CorTexto = QColor(Qt::black);
    // Without a valid date the cell stays bold black and keeps its background.
    if (!vencimento.isValid())
        return;
    // The comparisons are strict: a date equal to agora is yellow, not red, and one exactly 180
    // days ahead gets no colour. The red case leaves the background as it was.
    if (vencimento < agora)
        estilo.CorTexto = QColor(Qt::red);
    else if (vencimento < agora.addDays(180))
        estilo.CorFundo = QColor(255, 255, 168);
}
