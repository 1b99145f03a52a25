/*
 * Shows the about box and draws the logo that it shares with the printed reports. The constructor
 * fills the labels and watches the logo label through eventFilter, which turns a double click into
 * opening the web page. Logotipo is static and needs no open dialog, so TFrmRelBase can use the
 * same drawing.
 */
#include "frame/uFrmSobre.h"
#include "ui_uFrmSobre.h"

#include "frame/uAplicacao.h"
#include "frame/uFuncoes.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QPainter>

using namespace Qt::StringLiterals;

TfrmSobre::TfrmSobre(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmSobre>())
{
    ui->setupUi(this);
    // This replaces the window flags as a whole, so the title bar and close button have to be
    // named again.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The panel keeps the maker's colour (5905985) whatever the application style says.
    setStyleSheet(u"#pnlEsquerdo { background-color: rgb(65, 30, 90); }"_s +
                  u"#lblDireitos { color: white; }"_s + u"#pnlDireito { background-color: white; }"_s +
                  u"#lblModulo, #lblVersao { color: blue; font-weight: bold; }"_s);
    ui->imgLogo->setPixmap(Logotipo(90));
    // QLabel has no double-click signal, hence the event filter.
    ui->imgLogo->installEventFilter(this);
    ui->lblModulo->setText(NomeDaAplicacao());
    ui->lblVersao->setText(Versao());
    connect(ui->btnSair, &QPushButton::clicked, this, &QDialog::close);
}

TfrmSobre::~TfrmSobre() = default;

QUrl TfrmSobre::PaginaDoFabricante()
{
    return QUrl(u"https://www.zafo.com.br"_s);
}

QPixmap TfrmSobre::Logotipo(int altura)
{
    // The drawing below uses a space of 260 x 100 units. A height of 90 gives a scale of 0.9 and a
    // width of 234 pixels.
    const qreal escala = altura / 100.0;
    QPixmap imagem(qRound(260 * escala), altura);
    // A new pixmap has undefined contents, so it is cleared before painting.
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(escala, escala);
    // A stack of three boxes, then the maker's name.
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(8, 52, 36, 36), 4, 4);
    p.drawRoundedRect(QRectF(50, 52, 36, 36), 4, 4);
    p.drawRoundedRect(QRectF(29, 12, 36, 36), 4, 4);
    QFont fonte(u"Sans Serif"_s);
    fonte.setBold(true);
    fonte.setPixelSize(46);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRectF(96, 8, 164, 56), Qt::AlignLeft | Qt::AlignVCenter, u"Zafo"_s);
    fonte.setPixelSize(26);
    fonte.setBold(false);
    p.setFont(fonte);
    p.drawText(QRectF(98, 58, 164, 34), Qt::AlignLeft | Qt::AlignVCenter, u"WMS"_s);
    return imagem;
}

bool TfrmSobre::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui->imgLogo && evento->type() == QEvent::MouseButtonDblClick) {
        QDesktopServices::openUrl(PaginaDoFabricante());
        // True ends the handling of this double click; other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
