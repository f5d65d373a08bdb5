# bash completion for kelvane-diff: its options, their values, and model files
# by their .tarvo extension.

_kelvane_diff()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --scope)
            COMPREPLY=($(compgen -W 'model-only default all' -- "$cur"))
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W 'text json' -- "$cur"))
            return
            ;;
        -o | --output)
            _filedir
            return
            ;;
        --old-path-map | --new-path-map)
            # NAME=VALUE
            return
            ;;
    esac
    # --color takes its value only after "=".
    if [[ $prev == --color ]] && $split; then
        COMPREPLY=($(compgen -W 'auto always never' -- "$cur"))
        return
    fi
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-u --units --old-path-map= --new-path-map= -n --skip-diagrams
            --scope= --format= --stat --report --color --color= -q --quiet -v --verbose -o --output= --git
            -h --help -V --version' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir tarvo
} && complete -F _kelvane_diff kelvane-diff
