/*
 * Builds the filter controls shared by report windows and reads the address range typed in them.
 * LerFaixaEndereco cleans both bounds, checks them and returns them as text, or focuses the faulty
 * edit and throws. TSaidasDeCampo installs an event filter on each edit given to it and removes
 * them when it is destroyed, so that no handler runs on a window partly torn down.
 */
#include "frame/uFaixaEndereco.h"

#include "frame/core/uException.h"
#include "frame/uFuncoes.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
QString LimparLimite(const QString& pTexto, bool pTraduzir)
{
    // Dots go before the translation, so that it receives the bare code: "01.02.003" becomes
    // "0102003".
    QString texto = RemoverEspacos(pTexto).remove(u'.');
    if (pTraduzir)
        texto = LimparEnderecoDigitado(texto);
    return texto;
}

// Being a child of the edit, the filter dies with it at the latest. FSaindo blocks a second run
// when pSair itself moves the focus, for instance by opening a message box.
class TSaidaDoCampo : public QObject
{
public:
    TSaidaDoCampo(QLineEdit* pCampo, std::function<void()> pSair)
        : QObject(pCampo), FCampo(pCampo), FSair(std::move(pSair))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == FCampo && evento->type() == QEvent::FocusOut && !FSaindo) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // These reasons mean that another window or a popup took the focus; the user has not
            // left the field.
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
                FSaindo = true;
                // Resets the flag even when FSair throws; otherwise the handler would never run
                // again for this edit.
                const auto fim = qScopeGuard([this] { FSaindo = false; });
                FSair();
            }
        }
        // The event is not consumed, so the edit still does its own focus-out work.
        return QObject::eventFilter(objeto, evento);
    }

private:
    QLineEdit* FCampo;
    std::function<void()> FSair;
    bool FSaindo = false;
};

bool SoDigitos(const QString& pTexto)
{
    // Accepts only 0 to 9, where QChar::isDigit would also accept digits of other scripts. An
    // empty text passes, which lets a bound stay open.
    for (const QChar c : pTexto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

TSaidasDeCampo::~TSaidasDeCampo()
{
    // A filter already destroyed with its edit reads as null here, and deleting null does nothing.
    for (const QPointer<QObject>& filtro : std::as_const(FFiltros))
        delete filtro.data();
}

void TSaidasDeCampo::Ligar(QLineEdit* pCampo, std::function<void()> pSair)
{
    auto* filtro = new TSaidaDoCampo(pCampo, std::move(pSair));
    pCampo->installEventFilter(filtro);
    FFiltros.append(filtro);
}

std::pair<QString, QString> LerFaixaEndereco(QLineEdit* pInicial, QLineEdit* pFinal, bool pTraduzir)
{
    const QString inicial = LimparLimite(pInicial->text(), pTraduzir);
    const QString final = LimparLimite(pFinal->text(), pTraduzir);
    if (!SoDigitos(inicial)) {
        pInicial->setFocus();
        throw Exception(u"Endereço Inicial inválido!"_s);
    }
    if (!SoDigitos(final)) {
        pFinal->setFocus();
        throw Exception(u"Endereço Final inválido!"_s);
    }
    // The bounds are compared as text, from the left: "0102" comes before "0103", and "01" before
    // "0102". An empty bound skips the check.
    if (!inicial.isEmpty() && !final.isEmpty() && final < inicial) {
        pFinal->setFocus();
        throw Exception(u"O Endereço Final é menor que o Endereço Inicial."_s);
    }
    return {inicial, final};
}

QGroupBox* CriarFaixaEndereco(QWidget* pPai, QLineEdit*& pInicial, QLineEdit*& pFinal, int pTamanho)
{
    auto* faixa = new QGroupBox(u" Faixa de Endereço "_s, pPai);
    faixa->setObjectName(u"grpFaixa"_s);
    auto* layout = new QHBoxLayout(faixa);
    pInicial = new QLineEdit(faixa);
    pInicial->setObjectName(u"edtEnderecoInicial"_s);
    // The limit counts typed dots and blanks too, so pTamanho must leave room for them.
    pInicial->setMaxLength(pTamanho);
    pFinal = new QLineEdit(faixa);
    pFinal->setObjectName(u"edtEnderecoFinal"_s);
    pFinal->setMaxLength(pTamanho);
    layout->addWidget(pInicial);
    layout->addWidget(new QLabel(u"a"_s, faixa));
    layout->addWidget(pFinal);
    return faixa;
}

TRadiosSituacao CriarSituacao(QWidget* pPai, const QString& pTitulo)
{
    TRadiosSituacao r;
    r.Grupo = new QGroupBox(pTitulo, pPai);
    r.Grupo->setObjectName(u"grpSituacao"_s);
    auto* layout = new QHBoxLayout(r.Grupo);
    // Sharing the group as parent makes the three radios exclusive.
    r.Todos = new QRadioButton(u"Todos"_s, r.Grupo);
    r.Todos->setObjectName(u"rbTodos"_s);
    r.Todos->setChecked(true);
    r.Ocupados = new QRadioButton(u"Ocupados"_s, r.Grupo);
    r.Ocupados->setObjectName(u"rbOcupados"_s);
    r.Disponivel = new QRadioButton(u"Disponível"_s, r.Grupo);
    r.Disponivel->setObjectName(u"rbDisponivel"_s);
    layout->addWidget(r.Todos);
    layout->addWidget(r.Ocupados);
    layout->addWidget(r.Disponivel);
    return r;
}

TAplicarFiltro CriarAplicarFiltro(QWidget* pPai, bool pDicaNoTexto)
{
    const QString dica = u"Filtrar(Selecionar Produtos)"_s;
    TAplicarFiltro f;
    f.Imagem = new QToolButton(pPai);
    f.Imagem->setObjectName(u"imgFiltrar"_s);
    f.Imagem->setToolTip(dica);
    f.Imagem->setIcon(pPai->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    f.Imagem->setAutoRaise(true);
    f.Texto = new QLabel(u"<a href=\"filtrar\">Aplicar Filtro</a>"_s, pPai);
    f.Texto->setObjectName(u"lblFiltrar"_s);
    if (pDicaNoTexto)
        f.Texto->setToolTip(dica);
    // The row has no parent: the caller must add it to a layout, while the button and label belong
    // to pPai.
    f.Linha = new QHBoxLayout();
    f.Linha->addWidget(f.Imagem);
    f.Linha->addWidget(f.Texto);
    f.Linha->addStretch(1);
    return f;
}
