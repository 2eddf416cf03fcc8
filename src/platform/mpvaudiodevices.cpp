/*
 * Starts a short-lived mpv core that plays nothing, reads its device list as a node tree and
 * copies names and descriptions into Qt strings before the core goes. The result is empty when the
 * core cannot start or the list cannot be read.
 */
#include "platform/mpvaudiodevices.h"

#include <mpv/client.h>

QList<EspeakVoice::AudioOutput> mpvAudioDevices()
{
    QList<EspeakVoice::AudioOutput> devices;
    mpv_handle *mpv = mpv_create();
    if (!mpv)
        return devices;
    mpv_set_option_string(mpv, "config", "no");
    mpv_set_option_string(mpv, "terminal", "no");
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "idle", "yes");
    mpv_node list;
    // The list is filled only when both calls succeed, so it is freed only inside this branch.
    if (mpv_initialize(mpv) >= 0 && mpv_get_property(mpv, "audio-device-list", MPV_FORMAT_NODE, &list) >= 0) {
        if (list.format == MPV_FORMAT_NODE_ARRAY) {
            for (int i = 0; i < list.u.list->num; ++i) {
                const mpv_node &entry = list.u.list->values[i];
                if (entry.format != MPV_FORMAT_NODE_MAP)
                    continue;
                EspeakVoice::AudioOutput device;
                for (int k = 0; k < entry.u.list->num; ++k) {
                    const mpv_node &value = entry.u.list->values[k];
                    if (value.format != MPV_FORMAT_STRING)
                        continue;
                    if (qstrcmp(entry.u.list->keys[k], "name") == 0)
                        device.name = QString::fromUtf8(value.u.string);
                    else if (qstrcmp(entry.u.list->keys[k], "description") == 0)
                        device.description = QString::fromUtf8(value.u.string);
                }
                // An entry without a name is skipped; one without a description is kept with that
                // text empty.
                if (!device.name.isEmpty())
                    devices.append(device);
            }
        }
        mpv_free_node_contents(&list);
    }
    // Also reached when initialising failed, since the created handle must still be destroyed.
    mpv_terminate_destroy(mpv);
    return devices;
}
