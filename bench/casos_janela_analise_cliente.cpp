// The outbound analysis per client as its window runs it, loaded into the window's grid, beside
// the same statement run bare: today and the month that ends today, every filter "Todos" or
// blank; and the month's rows copied into the print container (the grid detached), to be read
// beside the month's load.
#include "bench/uConsultas.h"

#include "reports/uFrmQrpAnalisePorCliente.h"
#include "reports/uFrmRelAnalisePorCliente.h"

#include <QDate>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
QDate hoje()
{
    return QDate::currentDate();
}

QDate umMesAtras()
{
    return hoje().addMonths(-1).addDays(1);
}

// The window, made once (its lists read then); it lives until the program ends.
TFrmRelAnalisePorCliente& janela()
{
    static auto* j = new TFrmRelAnalisePorCliente();
    return *j;
}

TDataPacket pesquisar(const QDate& pDe)
{
    janela().findChild<QLineEdit*>(u"edtDtInicial"_s)->setText(pDe.toString(u"dd/MM/yyyy"_s));
    janela().findChild<QLineEdit*>(u"edtDtFinal"_s)->setText(hoje().toString(u"dd/MM/yyyy"_s));
    janela().Pesquisar();
    return janela().Saidas().Data();
}

TValores valores(const QDate& pDe)
{
    const QString inicio = pDe.toString(u"yyyy-MM-dd"_s);
    const QString fim = hoje().toString(u"yyyy-MM-dd"_s) + u" 23:59:59"_s;
    return TValores{{u"pInicio"_s, inicio}, {u"pFim"_s, fim},         {u"pTipo"_s, u"%"_s},
                    {u"pStatus"_s, u"%"_s}, {u"pSetor"_s, u"%"_s},    {u"pCliente"_s, u"%"_s},
                    {u"pRotaInicial"_s, 0}, {u"pRotaFinal"_s, 999999}};
}

const TCasoConsulta janelaDia(
    "AnalisePorCliente.JanelaDia", [] { return pesquisar(hoje()); }, [] { return valores(hoje()); });

const TCasoConsulta janelaMes(
    "AnalisePorCliente.JanelaMes", [] { return pesquisar(umMesAtras()); },
    [] { return valores(umMesAtras()); });

// The month's search and its copy into the print container, as Imprimir makes it before the
// preview: beside AnalisePorCliente.JanelaMes it gives the cost of the copy.
const TCasoConsulta impressaoMes(
    "AnalisePorCliente.ImpressaoMes",
    [] {
        pesquisar(umMesAtras());
        return janela().Impressao()->CdsRelBase().Data();
    },
    [] { return valores(umMesAtras()); });
} // namespace
