#include "frame/report/uTPintorRelatorio.h"

#include <QPainter>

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
    for (const TItemDocumento& item : p.Itens) {
        const QRectF r = EmPontos(item.Area, dpi);
        const TEstilo& e = item.Estilo;
        switch (item.Tipo) {
        case TTipoElemento::Retangulo:
            if (e.CorFundo.isValid())
                painter.fillRect(r, e.CorFundo);
            if (e.Borda) {
                painter.setPen(QPen(e.CorTexto, std::max(1.0, dpi / 150)));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        case TTipoElemento::Linha:
            painter.setPen(QPen(e.CorTexto, std::max(1.0, dpi / 150)));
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
                fonteAtual = &e;
            }
            painter.setPen(e.CorTexto);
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
            if (!e.QuebraLinha && double(texto.size()) * larguraMaxima > interno.width())
                texto = painter.fontMetrics().elidedText(texto, Qt::ElideRight, int(interno.width()) + 1);
            painter.drawText(interno, flags, texto);
            if (e.Borda) {
                painter.setPen(QPen(Qt::black, std::max(1.0, dpi / 150)));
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
