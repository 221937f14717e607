-- Works the plug-in inside Ardour. Run by .ci/ardour, as: Project.lua create|reopen FOLDER
local action, folder = arg[1], arg[2]
local sampleRate, seconds = 48000, 2
local changedValues = { Depth = 0.5, Speed = 0.0 }

local function portsByName(insert)
    local plugin, ports = insert:to_insert():plugin(0), {}

    for port = 0, plugin:parameter_count() - 1 do
        ports[plugin:parameter_label(port)] = port
    end

    return ports
end

local function create()
    local session = assert(create_session(folder, "Project", sampleRate), "no session")
    local track = session:new_audio_track(2, 2, nil, 1, "Track", ARDOUR.PresentationInfo.max_order,
                                          ARDOUR.TrackMode.Normal, true):front()

    -- Lua can't import audio, so this makes a silent region whose files are overwritten afterwards.
    local region = track:bounce_range(0, seconds * sampleRate, ARDOUR.InterThreadInfo(), track:main_outs(), false,
                                      "Sine")
    track:playlist():add_region(region, Temporal.timepos_t(0), 1, false)

    local insert = ARDOUR.LuaAPI.new_plugin(session, "Vexmor", ARDOUR.PluginType.VST3, "")
    assert(not insert:isnil(), "Ardour has not found the plug-in")
    assert(track:add_processor_by_index(insert, 0, nil, true) == 0, "the plug-in does not go on a stereo track")

    local ports = portsByName(insert)
    assert(insert:to_insert():plugin(0):parameter_count() >= 28, "parameters are missing")
    assert(ports["Threshold Bottom Low"] and ports["Mix"], "parameters are misnamed")

    for name, value in pairs(changedValues) do
        assert(ARDOUR.LuaAPI.set_processor_param(insert, ports[name], value), "can't set " .. name)
    end

    ARDOUR.LuaAPI.wait_for_process_callback(4, 10000)
    assert(session:save_state("", false, false, false, false, false) == 0, "can't save")
end

local function reopen()
    local session = assert(load_session(folder, "Project"), "the project does not open")
    local insert = session:route_by_name("Track"):nth_plugin(0)
    local ports = portsByName(insert)

    for name, value in pairs(changedValues) do
        local found = ARDOUR.LuaAPI.get_processor_param(insert, ports[name], false)
        assert(math.abs(found - value) < 1e-6, name .. " came back as " .. found)
    end
end

local actions = { create = create, reopen = reopen }

AudioEngine:set_backend("None (Dummy)", "", "")
actions[action]()
close_session()
print("Ardour: " .. action .. " passed")
