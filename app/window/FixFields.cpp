// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/FixFields.h"

#include <QLineEdit>

FixFields::FixFields(QLineEdit *latitude, QLineEdit *longitude, QLineEdit *altitude, QObject *parent)
    : QObject(parent), m_fields{latitude, longitude, altitude}
{
}

void FixFields::showFix(const TGPSInfo &fix, const QDateTime &foundAt)
{
    restore();
    const QList<std::string> texts = {fix.LatitudeText, fix.LongitudeText, fix.Altitude};
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields[i])
            m_fields[i]->setText(QString::fromStdString(texts[i]));
    m_foundAt = foundAt;
}

void FixFields::sessionChanged(bool started)
{
    if (!m_foundAt.isValid())
        return;
    if (started) {
        grey();
        setEarlierTip(foundText("this session"));
    } else if (m_earlier) {
        setEarlierTip(foundText("the last session"));
    }
}

// The colour of a disabled field's text, in the field's own palette; the
// field stays enabled.
void FixFields::grey()
{
    if (m_earlier)
        return;
    m_earlier = true;
    m_palettes.clear();
    m_tips.clear();
    for (QLineEdit *field : m_fields) {
        m_palettes.append(field ? field->palette() : QPalette());
        m_tips.append(field ? field->toolTip() : QString());
        if (!field)
            continue;
        QPalette greyed = field->palette();
        const QColor disabled = greyed.color(QPalette::Disabled, QPalette::Text);
        greyed.setColor(QPalette::Active, QPalette::Text, disabled);
        greyed.setColor(QPalette::Inactive, QPalette::Text, disabled);
        field->setPalette(greyed);
    }
}

// The tooltip says when the fix was found, above what the field said of it.
void FixFields::setEarlierTip(const QString &tip)
{
    m_earlierTip = tip;
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields[i])
            m_fields[i]->setToolTip(m_tips[i].isEmpty() ? tip : tip + QLatin1Char('\n') + m_tips[i]);
}

// Each field as it was before greying; a tooltip that someone else has
// replaced meanwhile stays.
void FixFields::restore()
{
    if (!m_earlier)
        return;
    m_earlier = false;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        QLineEdit *field = m_fields[i];
        if (!field)
            continue;
        field->setPalette(m_palettes[i]);
        if (field->toolTip().startsWith(m_earlierTip))
            field->setToolTip(m_tips[i]);
    }
}

QString FixFields::foundText(const char *when) const
{
    const QString time = m_foundAt.toString(QStringLiteral("HH:mm:ss"));
    const QString at = m_foundAt.date() == QDate::currentDate()
        ? QStringLiteral("at %1").arg(time)
        : QStringLiteral("on %1 at %2").arg(m_foundAt.toString(QStringLiteral("yyyy-MM-dd")), time);
    return QStringLiteral("Found %1, before %2").arg(at, QLatin1String(when));
}
