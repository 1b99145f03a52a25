#include "frame/report/uTPintorRelatorio.h"

#include <QHash>
#include <QPainter>
#include <QPaintDevice>

#include <array>

namespace {

// A font on a device, as far as the widths of its characters go.
struct TChaveFonte
{
    QString Familia;
    double Tamanho = 0;
    bool Negrito = false;
    bool Italico = false;
    int Dpi = 0;

    bool operator==(const TChaveFonte&) const = default;
};

size_t qHash(const TChaveFonte& c, size_t semente = 0)
{
    return qHashMulti(semente, c.Familia, c.Tamanho, c.Negrito, c.Italico, c.Dpi);
}

using TLarguras = std::array<qreal, 256>;

// The advances of the Latin-1 characters of the painter's font, measured once per font and
// device (a report prints thousands of pages with the same few fonts).
const TLarguras& LargurasLatin1(const QPainter& painter, const TChaveFonte& chave)
{
    thread_local QHash<TChaveFonte, TLarguras> medidas;
    auto it = medidas.constFind(chave);
    if (it == medidas.constEnd()) {
        if (medidas.size() >= 64)
            medidas.clear();
        const QFontMetricsF fm(painter.font(), painter.device());
        TLarguras l{};
        for (int c = 0x20; c < 0x100; ++c)
            l[size_t(c)] = fm.horizontalAdvance(QChar(c));
        it = medidas.insert(chave, l);
    }
    return *it;
}

// Whether a text may be wider than `largura`: summed from the table when every character
// is in it, with a margin for kerning (never seen to widen a text by as much); otherwise
// from the font's widest character.
bool PodeNaoCaber(const QString& texto, const TLarguras& larguras, double larguraMaxima, double largura)
{
    qreal soma = 0;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x100)
            return double(texto.size()) * larguraMaxima > largura;
        soma += larguras[u];
    }
    return soma * 1.02 + 1 > largura;
}

} // namespace

QRectF TPintorRelatorio::EmPontos(const QRectF& mm, double dpi)
{
    const double f = dpi / 25.4;
    return QRectF(mm.x() * f, mm.y() * f, mm.width() * f, mm.height() * f);
}

void TPintorRelatorio::Pintar(QPainter& painter, const TDocumentoRelatorio& documento, int pagina, double dpi)
{
    const TPaginaDocumento& p = documento.Pagina(pagina);
    painter.save();
    // The font changes only when the style asks for another one; its metrics come with it.
    const TEstilo* fonteAtual = nullptr;
    double larguraMaxima = 0;
    const TLarguras* larguras = nullptr;
    // Likewise the pen of the texts (a new pen is allocated at each change).
    bool penDeTexto = false;
    QColor corDoTexto;
    for (const TItemDocumento& item : p.Itens) {
        const QRectF r = EmPontos(item.Area, dpi);
        const TEstilo& e = item.Estilo;
        switch (item.Tipo) {
        case TTipoElemento::Retangulo:
            if (e.CorFundo.isValid())
                painter.fillRect(r, e.CorFundo);
            if (e.Borda) {
                painter.setPen(QPen(e.CorTexto, std::max(1.0, dpi / 150)));
                penDeTexto = false;
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        case TTipoElemento::Linha:
            painter.setPen(QPen(e.CorTexto, std::max(1.0, dpi / 150)));
            penDeTexto = false;
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case TTipoElemento::Imagem: {
            const QImage& img = documento.Imagem(item.Imagem);
            if (!img.isNull()) {
                const QSizeF tam = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
                painter.drawImage(QRectF(r.topLeft(), tam), img);
            }
            break;
        }
        case TTipoElemento::Texto: {
            if (e.CorFundo.isValid())
                painter.fillRect(r, e.CorFundo);
            if (!fonteAtual || fonteAtual->Familia != e.Familia ||
                fonteAtual->TamanhoFonte != e.TamanhoFonte || fonteAtual->Negrito != e.Negrito ||
                fonteAtual->Italico != e.Italico) {
                QFont fonte(e.Familia);
                fonte.setPointSizeF(e.TamanhoFonte);
                fonte.setBold(e.Negrito);
                fonte.setItalic(e.Italico);
                painter.setFont(fonte);
                larguraMaxima = painter.fontMetrics().maxWidth();
                larguras = &LargurasLatin1(painter, {e.Familia, e.TamanhoFonte, e.Negrito, e.Italico,
                                                     painter.device()->logicalDpiX()});
                fonteAtual = &e;
            }
            if (!penDeTexto || corDoTexto != e.CorTexto) {
                painter.setPen(e.CorTexto);
                corDoTexto = e.CorTexto;
                penDeTexto = true;
            }
            int flags = Qt::AlignVCenter;
            flags |= e.Alinhamento == TAlinhamento::Direita  ? Qt::AlignRight
                     : e.Alinhamento == TAlinhamento::Centro ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
            if (e.QuebraLinha)
                flags |= Qt::TextWordWrap;
            const double folga = dpi / 25.4 * 0.5;
            const QRectF interno = r.adjusted(folga, 0, -folga, 0);
            QString texto = item.Texto;
            // Only a text that may be wider than its box is measured and elided.
            if (!e.QuebraLinha && PodeNaoCaber(texto, *larguras, larguraMaxima, interno.width()))
                texto = painter.fontMetrics().elidedText(texto, Qt::ElideRight, int(interno.width()) + 1);
            painter.drawText(interno, flags, texto);
            if (e.Borda) {
                painter.setPen(QPen(Qt::black, std::max(1.0, dpi / 150)));
                penDeTexto = false;
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        }
        }
    }
    painter.restore();
}

QImage TPintorRelatorio::Renderizar(const TDocumentoRelatorio& documento, int pagina, double dpi)
{
    const QSizeF mm = documento.TamanhoPagina();
    QImage img(QSize(int(mm.width() / 25.4 * dpi + 0.5), int(mm.height() / 25.4 * dpi + 0.5)),
               QImage::Format_RGB32);
    const int dpm = int(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Pintar(painter, documento, pagina, dpi);
    return img;
}
