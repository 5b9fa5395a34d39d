# bash completion for halyardctl(1).
# The commands and their options come from `halyardctl --help`, so new
# commands complete without a change here; group and stored media names come
# from the console folder (--home DIR, else $HALYARD_HOME, else
# ~/.local/share/halyard).

# Prints the help text once per shell.
_halyardctl_help()
{
    if [[ -z ${_halyardctl_help_text-} ]]; then
        _halyardctl_help_text=$("${1:-halyardctl}" --help 2>/dev/null)
    fi
    printf '%s\n' "$_halyardctl_help_text"
}

# Command names: the first word of each synopsis line (two blanks in) after
# the option list. $2: "player" for the commands that talk to a player, else
# the others.
_halyardctl_commands()
{
    _halyardctl_help "$1" | awk -v want="$2" '
        /^Player commands/ { part = "player"; next }
        /^Other commands/ { part = "other"; next }
        /^Exit status/ { part = "" }
        part != "" && /^  [^ -]/ && (want == "" || want == part) { print $1 }'
}

# The options a command's synopsis and summary name.
_halyardctl_command_options()
{
    _halyardctl_help "$1" | awk -v command="$2" '
        /^  [^ -]/ { inside = ($1 == command) }
        inside' | grep -o -- '--[A-Za-z0-9][A-Za-z0-9-]*' | sort -u
}

_halyardctl_home()
{
    local i
    for ((i = 1; i < ${#COMP_WORDS[@]} - 1; i++)); do
        if [[ ${COMP_WORDS[i]} == --home ]]; then
            printf '%s\n' "${COMP_WORDS[i + 1]/#\~/$HOME}"
            return
        fi
    done
    printf '%s\n' "${HALYARD_HOME:-$HOME/.local/share/halyard}"
}

# Group names: the first word of each line of Group.dsp.
_halyardctl_groups()
{
    local file
    file="$(_halyardctl_home)/Group.dsp"
    [[ -r $file ]] || return
    local group rest
    while read -r group rest; do
        group=${group%$'\r'}
        [[ -n $group ]] && printf '%s\n' "$group"
    done <"$file"
}

# Stored names of the media library: field 2 of each index record.
_halyardctl_stored_names()
{
    local db
    db="$(_halyardctl_home)/media_db"
    local index
    for index in video.db pic.db txt.db; do
        [[ -r $db/$index ]] && cut -d'|' -f2 "$db/$index" | tr -d '\r'
    done
}

_halyardctl()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]}
    local global="--port --key --home --json --help --version"

    case $prev in
    --home | --local | --root | --content)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    --port | --key | --web-port | --listen | --time | --volume | --repeat | --speed | --x | --y | --width | --height | --gap)
        return
        ;;
    --group | --program)
        COMPREPLY=($(compgen -W "$(_halyardctl_groups)" -- "$cur"))
        return
        ;;
    esac

    # The words before the cursor without the global options and their values.
    local words=() i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --port | --key | --home) ((i++)) ;;
        --json) ;;
        *) words+=("${COMP_WORDS[i]}") ;;
        esac
    done

    # A player's address first: the player commands follow.
    local command=${words[0]-}
    if [[ $command =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
        if ((${#words[@]} == 1)); then
            COMPREPLY=($(compgen -W "$(_halyardctl_commands "$program" player)" -- "$cur"))
            return
        fi
        command=${words[1]}
    fi

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$global" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(_halyardctl_commands "$program")" -- "$cur"))
        fi
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$global $(_halyardctl_command_options "$program" "$command")" -- "$cur"))
        return
    fi

    local verb=${words[1]-}
    local count=${#words[@]}
    case $command in
    group-status | group-logs | client-log | publish)
        ((count == 1)) && COMPREPLY=($(compgen -W "$(_halyardctl_groups)" -- "$cur"))
        ;;
    program)
        if ((count == 1)); then
            COMPREPLY=($(compgen -W "new add slot weekly show save" -- "$cur"))
        elif ((count == 2)) && [[ $verb != new ]]; then
            COMPREPLY=($(compgen -W "$(_halyardctl_groups)" -- "$cur"))
        elif ((count == 3)) && [[ $verb == slot ]]; then
            COMPREPLY=($(compgen -W "add delete" -- "$cur"))
        elif ((count == 4)) && [[ $verb == add ]]; then
            COMPREPLY=($(compgen -W "video pic txt" -- "$cur"))
        elif ((count == 5)) && [[ $verb == add ]]; then
            COMPREPLY=($(compgen -W "$(_halyardctl_stored_names)" -- "$cur"))
        fi
        ;;
    media)
        if ((count == 1)); then
            COMPREPLY=($(compgen -W "import list delete message" -- "$cur"))
        elif [[ $verb == list ]] && ((count == 2)); then
            COMPREPLY=($(compgen -W "video pic txt" -- "$cur"))
        elif [[ $verb == delete ]]; then
            COMPREPLY=($(compgen -W "$(_halyardctl_stored_names)" -- "$cur"))
        elif [[ $verb == import ]]; then
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    rs232)
        if ((count == 1)); then
            COMPREPLY=($(compgen -W "list add delete" -- "$cur"))
        elif [[ $verb == add ]] && ((count == 3)); then
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    web-config)
        ((count == 1)) && COMPREPLY=($(compgen -W "nginx" -- "$cur"))
        ;;
    *)
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    esac
}

complete -F _halyardctl halyardctl
